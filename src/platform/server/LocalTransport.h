#pragma once

#include <vector>

#include "platform/Inbox.h"
#include "platform/http/HttpTransport.h"
#include "platform/server/LocalServer.h"

namespace kelvarin {

/// Hands requests to the built-in server inside the process. The server has no address, so a URL is just a path.
class LocalTransport : public HttpTransport {
public:
    LocalTransport(Inbox& inbox, LocalServer server) : _inbox(inbox), _server(std::move(server)) {}

    void Send(HttpRequest request, Completion done) override;
    void Poll() override;

private:
    Inbox& _inbox;
    LocalServer _server;
    std::vector<std::pair<HttpRequest, Completion>> _waiting;
};

}  // namespace kelvarin
