#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

#include "platform/server/LocalServer.h"

namespace kelvarin {

/// A real HTTP server on the loopback interface, with threads of its own.
class LoopbackServer {
public:
    using Handler = httplib::Server::Handler;

    /// `handler` answers every GET and POST. `server` may be one that speaks TLS.
    explicit LoopbackServer(const Handler& handler,
                            std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>());
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    /// Answers as the built-in server does. The form is read by the HTTP library, not by our own decoder.
    static Handler Serving(const LocalServer& game);

    std::string Address(std::string_view start = "http://127.0.0.1") const;

private:
    std::unique_ptr<httplib::Server> _server;
    int _port;
    std::thread _thread;
};

/// Plays frames, with real time between them, until the condition holds. False after half a minute.
bool PlayInRealTimeUntil(const std::function<bool()>& condition);

}  // namespace kelvarin
