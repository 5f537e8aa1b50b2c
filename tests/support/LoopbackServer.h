#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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
/// Plays frames in real time for that long, and says how long the longest took.
std::chrono::steady_clock::duration PlayInRealTimeFor(std::chrono::steady_clock::duration span);

/// The ways in which a game server can go wrong.
enum class Misdeed { Hangs, Drops, Fails, Garbage, Huge, Hostile };
inline constexpr std::array everyMisdeed{Misdeed::Hangs,   Misdeed::Drops, Misdeed::Fails,
                                         Misdeed::Garbage, Misdeed::Huge,  Misdeed::Hostile};
std::string_view NameOf(Misdeed misdeed);

/// Answers as a server that has gone wrong in one way.
class Misbehaviour {
public:
    explicit Misbehaviour(Misdeed misdeed) : _misdeed(misdeed) {}
    Misbehaviour(const Misbehaviour&) = delete;
    Misbehaviour& operator=(const Misbehaviour&) = delete;
    ~Misbehaviour() { Release(); }

    /// Lets go of the requests that hang, which the loopback server waits for when it stops.
    void Release() {
        if (!std::exchange(_released, true)) _release.set_value();
    }

    /// A failure carries `failed` as its body, which would be a good answer with a good status. A hostile answer is
    /// one of `hostile` in turn.
    void Answer(httplib::Response& response, std::string_view failed, const std::vector<std::string>& hostile);

    Misdeed Kind() const { return _misdeed; }
    size_t Visits() const { return _visits; }

private:
    Misdeed _misdeed;
    std::atomic<size_t> _visits = 0;
    std::promise<void> _release;
    std::shared_future<void> _hanging = _release.get_future().share();
    bool _released = false;
};

}  // namespace kelvarin
