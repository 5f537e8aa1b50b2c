#include "engine/Engine.h"
#include "framework/Param.h"
#include "platform/http/CurlTransport.h"
#include "save/SaveManager.h"
#include "support/LoopbackServer.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t noon = 1767240000;

/// Replies that are no time at all, though some look like one.
const std::vector<std::string> hostileTimes{
    "-1", "0", "99999999999999", "1767247200.5", "1e9", "0x69560B00", "1767247200#1", "2147483648", "1767247200\n1"};

/// A game server over real HTTP that tells its time honestly until it is told to misbehave.
class TimeServer {
public:
    explicit TimeServer(Misdeed misdeed) : _wrong(misdeed) {}

    std::atomic<bool> honest = true;

    void Answer(const httplib::Request& request, httplib::Response& response) {
        if (request.path != "/Common/Time") {
            response.status = 404;
            return;
        }
        if (honest) return response.set_content(std::to_string(noon), "text/plain");
        _wrong.Answer(response, "1767247200", hostileTimes);
    }

    size_t Visits() const { return _wrong.Visits(); }
    void Release() { _wrong.Release(); }

private:
    Misbehaviour _wrong;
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
    EXPECT_LT(PlayInRealTimeFor(1500ms), 500ms);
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
        EXPECT_LT(PlayInRealTimeFor(answered), 500ms);
        Engine::Get().SetMinimized(true);
        EXPECT_LT(PlayInRealTimeFor(answered), 500ms);
    }
    Engine::Get().SetMinimized(false);
    EXPECT_LT(PlayInRealTimeFor(answered), 500ms);

    EXPECT_EQ(_server.Visits(), 2 + 2 * rounds);
    EXPECT_FALSE(Offered());
    EXPECT_EQ(Game().Time(), noon);
}

INSTANTIATE_TEST_SUITE_P(, OfflineServerTest, testing::ValuesIn(everyMisdeed),
                         [](const auto& each) { return std::string(NameOf(each.param)); });

}  // namespace
}  // namespace kelvarin
