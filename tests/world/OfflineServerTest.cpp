#include <future>

#include "engine/Engine.h"
#include "framework/Param.h"
#include "platform/http/CurlTransport.h"
#include "save/SaveManager.h"
#include "support/LoopbackServer.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

using namespace std::chrono_literals;

enum class Misdeed { Hangs, Drops, Fails, Garbage, Huge, Hostile };

constexpr std::int64_t noon = 1767240000;

/// Replies that are no time at all, though some look like one.
const std::vector<std::string> hostileTimes{
    "-1", "0", "99999999999999", "1767247200.5", "1e9", "0x69560B00", "1767247200#1", "2147483648", "1767247200\n1"};

/// A game server over real HTTP that tells its time honestly until it is told to misbehave.
class TimeServer {
public:
    explicit TimeServer(Misdeed misdeed) : _misdeed(misdeed) {}

    std::atomic<bool> honest = true;

    void Answer(const httplib::Request& request, httplib::Response& response) {
        if (request.path != "/Common/Time") {
            response.status = 404;
            return;
        }
        if (honest) return response.set_content(std::to_string(noon), "text/plain");
        const size_t visit = _visits++;
        switch (_misdeed) {
            case Misdeed::Hangs: _released.wait_for(30s); return;
            case Misdeed::Drops:
                response.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                    sink.write("1767", 4);
                    return false;
                });
                return;
            case Misdeed::Fails:
                response.status = 500;
                response.body = "1767247200";
                return;
            case Misdeed::Garbage:
                response.body = std::string("\0\xff\xfe\x80\x81", 5) + std::string(300, '\x9c');
                return;
            case Misdeed::Huge: response.body = std::string(size_t{5} << 20, '9'); return;
            case Misdeed::Hostile: response.body = hostileTimes[visit % hostileTimes.size()]; return;
        }
    }

    size_t Visits() const { return _visits; }
    void Release() { _release.set_value(); }

private:
    Misdeed _misdeed;
    std::atomic<size_t> _visits = 0;
    std::promise<void> _release;
    std::shared_future<void> _released = _release.get_future().share();
};

/// The main scene with a game in play, whose server misbehaves whenever the time away is measured.
class OfflineServerTest : public WorldTest, public testing::WithParamInterface<Misdeed> {
protected:
    OfflineServerTest() {
        Begin();
        Param::domain = _loopback.Address();
        Platform::Get().http = std::make_unique<CurlTransport>(Platform::Get().inbox, CurlSettings{.timeout = 1s});
        Game().jinqianPre = 1;
    }
    ~OfflineServerTest() override {
        _server.Release();
        Param::domain.clear();
    }

    /// Plays frames in real time for that long, and says how long the longest took.
    static std::chrono::steady_clock::duration PlayFor(std::chrono::steady_clock::duration span) {
        std::chrono::steady_clock::duration longest{};
        for (const auto end = std::chrono::steady_clock::now() + span; std::chrono::steady_clock::now() < end;) {
            const auto start = std::chrono::steady_clock::now();
            Drive::Step();
            longest = std::max(longest, std::chrono::steady_clock::now() - start);
            std::this_thread::sleep_for(1ms);
        }
        return longest;
    }
    static bool Offered() { return Drive::Find("PromptLayer/OffLineRewardDialog")->IsActiveInHierarchy(); }

    TimeServer _server{GetParam()};
    LoopbackServer _loopback{std::bind_front(&TimeServer::Answer, &_server)};
};

TEST_P(OfflineServerTest, AMisbehavingServerStallsNoFrameAndPaysNothing) {
    // A save left two hours ago, loaded without the login's time.
    unixTime = noon;
    Game().SetTime(noon);
    ASSERT_TRUE(Saves().Save(true));
    unixTime = noon + 7200;
    Game().SetTime(0);
    _server.honest = false;
    Enter();
    EXPECT_LT(PlayFor(1500ms), 500ms);
    EXPECT_FALSE(Offered());
    EXPECT_EQ(Game().Time(), 0);

    // A pause that the server answers, and then pauses and resumes that it does not.
    _server.honest = true;
    Engine::Get().SetMinimized(true);
    ASSERT_TRUE(PlayInRealTimeUntil([] { return Game().Time() == noon; }));
    _server.honest = false;
    const size_t rounds = GetParam() == Misdeed::Hostile ? hostileTimes.size() : 2;
    // Long enough for a request that hangs to be given up.
    const auto answered = GetParam() == Misdeed::Hangs ? 1200ms : 300ms;
    for (size_t round = 0; round < rounds; ++round) {
        Engine::Get().SetMinimized(false);
        EXPECT_LT(PlayFor(answered), 500ms);
        Engine::Get().SetMinimized(true);
        EXPECT_LT(PlayFor(answered), 500ms);
    }
    Engine::Get().SetMinimized(false);
    EXPECT_LT(PlayFor(answered), 500ms);

    EXPECT_EQ(_server.Visits(), 2 + 2 * rounds);
    EXPECT_FALSE(Offered());
    EXPECT_EQ(Game().Time(), noon);
}

std::string NameOf(const testing::TestParamInfo<Misdeed>& param) {
    constexpr std::array<std::string_view, 6> names{"Hangs", "Drops", "Fails", "Garbage", "Huge", "Hostile"};
    return std::string(names.at(static_cast<size_t>(param.param)));
}

INSTANTIATE_TEST_SUITE_P(, OfflineServerTest,
                         testing::Values(Misdeed::Hangs, Misdeed::Drops, Misdeed::Fails, Misdeed::Garbage,
                                         Misdeed::Huge, Misdeed::Hostile),
                         NameOf);

}  // namespace
}  // namespace kelvarin
