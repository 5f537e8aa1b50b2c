#pragma once

#include <memory>
#include <vector>

#include "platform/Platform.h"
#include "platform/http/HttpTransport.h"

namespace kelvarin {

/// A game server that takes every request and never answers.
class HeldRequests : public HttpTransport {
public:
    std::vector<HttpRequest> sent;

    void Send(HttpRequest request, Completion) override { sent.push_back(std::move(request)); }
    void Poll() override {}

    static HeldRequests& Install() {
        auto held = std::make_unique<HeldRequests>();
        HeldRequests& requests = *held;
        Platform::Get().http = std::move(held);
        return requests;
    }
};

}  // namespace kelvarin
