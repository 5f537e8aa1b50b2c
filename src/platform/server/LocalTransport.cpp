/*
 * Queues requests until `Poll`, which has the server answer each and posts the reply to the inbox.
 */
#include "platform/server/LocalTransport.h"

namespace kelvarin {

void LocalTransport::Send(HttpRequest request, Completion done) {
    _waiting.emplace_back(std::move(request), std::move(done));
}

void LocalTransport::Poll() {
    for (auto& [request, done] : std::exchange(_waiting, {})) {
        // No body counts as a form without fields.
        auto [body, status] = _server.Handle(request.url, DecodeForm(request.body.value_or("")));
        _inbox.Post(std::bind_front(std::move(done), HttpReply::FromStatus(status, std::move(body))));
    }
}

}  // namespace kelvarin
