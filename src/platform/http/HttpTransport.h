#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kelvarin {

/// One request that the game sends to a server.
struct HttpRequest {
    std::string url;
    /// With a body, even an empty one, the request is a POST; without, a GET.
    std::optional<std::string> body;
    std::string contentType;
};

/// How a request came out, as whoever asked hears it through the inbox.
struct HttpReply {
    bool succeeded = false;
    /// The body of the reply, or what went wrong.
    std::string text;

    /// Any status but a success is a failure, whatever its body says.
    static HttpReply FromStatus(long status, std::string body) {
        if (status / 100 == 2) return {true, std::move(body)};
        return {false, "the server answered with status " + std::to_string(status)};
    }
};

/// Carries requests to a game server without ever making a frame wait.
class HttpTransport {
public:
    using Completion = std::function<void(const HttpReply&)>;

    virtual ~HttpTransport() = default;

    /// `done` is called once, in a later frame, unless the game ends first.
    virtual void Send(HttpRequest request, Completion done) = 0;

    /// Moves the requests along. Called once a frame.
    virtual void Poll() = 0;
};

}  // namespace kelvarin
