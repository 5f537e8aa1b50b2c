/*
 * Runs an HTTP server on threads of its own while the test thread plays frames. The constructor
 * returns only once the server is running, and the destructor stops it and joins its thread.
 * Handlers run beside the test, so what they share with it has to allow for that. The two play
 * functions step the game in real time, and Misbehaviour fills in faulty answers.
 */
#include "support/LoopbackServer.h"

#include <csignal>
#include <cstdlib>

#include <SDL_thread.h>

#include "engine/core/Failure.h"
#include "support/Drive.h"

namespace kelvarin {

using namespace std::chrono_literals;

LoopbackServer::LoopbackServer(const Handler& handler, std::unique_ptr<httplib::Server> server)
    : _server(std::move(server)) {
    setenv("no_proxy", "*", 1);
    // Writing to a connection that the other side has closed would otherwise end the whole test
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    _server->set_keep_alive_max_count(1);
    _server->Get(".*", handler);
    // Through a reader, because the library itself refuses a form of more than a few kilobytes.
    _server->Post(".*",
                  [handler](httplib::Request request, httplib::Response& response, const httplib::ContentReader& read) {
                      read([&](const char* data, size_t length) { return request.body.append(data, length), true; });
                      handler(request, response);
                  });
    // Binding comes before the thread starts, so the port is known and a failure throws with no
    // thread to join.
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port < 0) throw Failure("cannot listen on the loopback interface");
    // Listening blocks, so it gets a thread. The wait below also serves the destructor: stopping a
    // server that is not running yet does nothing, and the join would hang.
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    _server->stop();
    _thread.join();
}

LoopbackServer::Handler LoopbackServer::Serving(const LocalServer& game) {
    // Holds only a reference, so the game server must outlive the handler.
    return [&game](const httplib::Request& request, httplib::Response& response) {
        httplib::Params fields;
        httplib::detail::parse_query_text(request.body, fields);
        const auto [body, status] = game.Handle(request.path, {fields.begin(), fields.end()});
        // SDL keeps its last error for each thread, and frees that by itself only in threads of its own.
        SDL_TLSCleanup();
        response.status = status;
        response.set_content(body, "text/plain; charset=utf-8");
    };
}

std::string LoopbackServer::Address(std::string_view start) const {
    return fmt::format("{}:{}", start, _port);
}

std::chrono::steady_clock::duration PlayInRealTimeFor(std::chrono::steady_clock::duration span) {
    using Clock = std::chrono::steady_clock;
    Clock::duration longest{};
    // The end is checked only between frames, so a slow frame can overrun the span.
    for (const auto end = Clock::now() + span; Clock::now() < end; std::this_thread::sleep_for(1ms)) {
        const auto start = Clock::now();
        Drive::Step();
        longest = std::max(longest, Clock::now() - start);
    }
    return longest;
}

std::string_view NameOf(Misdeed misdeed) {
    // Follows the order of the enum, whose value is the index. A missing name would still compile
    // and come out empty.
    static constexpr std::array<std::string_view, everyMisdeed.size()> names{"Hangs",   "Drops", "Fails",
                                                                             "Garbage", "Huge",  "Hostile"};
    return names.at(static_cast<size_t>(misdeed));
}

void Misbehaviour::Answer(httplib::Response& response, std::string_view failed,
                          const std::vector<std::string>& hostile) {
    const size_t visit = _visits++;
    switch (_misdeed) {
        case Misdeed::Hangs: _hanging.wait_for(30s); return;
        case Misdeed::Drops:
            // The status and a promise of more, then the connection ends.
            response.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("200#", 4);
                return false;
            });
            return;
        case Misdeed::Fails:
            response.status = 500;
            response.body = failed;
            return;
        case Misdeed::Garbage:
            response.body.assign("\0\xff\xfe#200#\x80\x81$&&", 14);
            response.body.append(300, '\x9c');
            return;
        case Misdeed::Huge: response.body = std::string(size_t{5} << 20, '9'); return;
        // Needs a list that is not empty. With three answers, visits 0 to 3 get entries 0, 1, 2
        // and 0.
        case Misdeed::Hostile: response.body = hostile.at(visit % hostile.size()); return;
    }
}

bool PlayInRealTimeUntil(const std::function<bool()>& condition) {
    // The condition is tested before each frame, so one that already holds plays none.
    for (const auto end = std::chrono::steady_clock::now() + 30s; !condition(); std::this_thread::sleep_for(1ms)) {
        if (std::chrono::steady_clock::now() > end) return false;
        Drive::Step();
    }
    return true;
}

}  // namespace kelvarin
