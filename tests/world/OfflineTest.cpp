#include <deque>

#include "engine/Engine.h"
#include "save/SaveManager.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

/// A game server whose every answer the test gives, in a later frame, to the oldest request still waiting.
class HeldServer : public HttpTransport {
public:
    std::vector<std::string> asked;

    void Send(HttpRequest request, Completion done) override {
        asked.push_back(request.url);
        _waiting.push_back(std::move(done));
    }
    void Poll() override {}

    size_t Waiting() const { return _waiting.size(); }
    void Answer(const HttpReply& reply) {
        ASSERT_FALSE(_waiting.empty()) << "nothing was asked";
        Platform::Get().inbox.Post([done = std::move(_waiting.front()), reply] { done(reply); });
        _waiting.pop_front();
        Drive::Step();
    }
    void Answer(std::int64_t time) { Answer({true, std::to_string(time)}); }

private:
    std::deque<Completion> _waiting;
};

/// A game played from its save, left for a while and loaded again, or sent to the background and brought back; the
/// server's time comes from a server held by the test.
class OfflineTest : public WorldTest {
protected:
    static constexpr int noon = 1767240000;
    static constexpr std::string_view dialog = "PromptLayer/OffLineRewardDialog";
    static constexpr std::string_view panel = "PromptLayer/OffLineRewardDialog/ResourceContent";

    OfflineTest() {
        Begin();
        Game().jinqianPre = 1;
        Game().shopRefreshTime = 900;
    }

    HeldServer& Hold() {
        auto held = std::make_unique<HeldServer>();
        HeldServer& server = *held;
        Platform::Get().http = std::move(held);
        return server;
    }

    /// The game is saved at that time, with the server's time known, and closed.
    void LeaveAt(std::int64_t time) {
        unixTime = time;
        Game().SetTime(static_cast<int>(time));
        ASSERT_TRUE(Saves().Save(true));
    }

    /// The game is started again at that time, with the login's time as given (0 for none) and loaded.
    void ComeBackAt(std::int64_t time, int loginTime) {
        unixTime = time;
        Game().SetTime(loginTime);
        Enter();
    }

    static void Pause(bool paused) {
        Engine::Get().SetMinimized(paused);
        Drive::Step();
    }

    static bool Offered() { return Drive::Find(dialog)->IsActiveInHierarchy(); }
    /// The time away, then each row that shows, or what is said when none does.
    static std::string Offer() {
        if (!Offered()) return "nothing";
        std::string offer = Reads(fmt::format("{}/Desc", panel));
        for (const std::string_view part : {"Content", "Empty"})
            if (Node* node = Drive::Find(fmt::format("{}/{}", panel, part)); node->IsActiveInHierarchy())
                if (const std::string texts = Reads(fmt::format("{}/{}", panel, part)); !texts.empty())
                    offer += " | " + texts;
        return offer;
    }
    static void Claim() { Drive::Tap(fmt::format("{}/Button", panel)); }
    /// Stops the gathering that goes on in play, so that only a claim changes the resources.
    static void StopGathering() { Game().jinqianPre = Game().mucaiPre = Game().liangshiPre = Game().tiekuangPre = 0; }
};

TEST_F(OfflineTest, TheTimeAwayPaysAShareOfWhatTheBuildingsGatherUpToEightHours) {
    const struct {
        int seconds;
        ResourceConsume perTick;
        std::string offer;
    } cases[] = {
        {10, {.jinqian = 1}, "nothing"},
        // Two ticks of five seconds, and six tenths of them cut toward zero.
        {11, {.jinqian = 1}, "离线时间：11秒 | 金钱 | x 1"},
        {20, {.jinqian = 1}, "离线时间：20秒 | 金钱 | x 2"},
        {28800, {.jinqian = 1}, "离线时间：8小时 | 金钱 | x 3456"},
        {36000, {.jinqian = 1}, "离线时间：10小时\n（已达上限8小时） | 金钱 | x 3456"},
        {7200,
         {.jinqian = 4, .mucai = 4, .liangshi = 0, .tiekuang = 7},
         "离线时间：2小时 | 金钱 | x 3456 | 木材 | x 3456 | 铁矿 | x 6048"},
        // The product is made single precision before its share is taken, which a double would make 12583296.
        {7200, {.liangshi = 14564}, "离线时间：2小时 | 粮食 | x 1258.3w"},
        {7200, {}, "nothing"},
        // An upkeep above the yield is offered too; the dialog shows no row for it.
        {11, {.tiekuang = -1}, "离线时间：11秒 | 离线期间的消耗多于产出，没有收获"},
        {-600, {.jinqian = 1}, "nothing"},
    };
    for (const auto& c : cases) {
        Game().jinqianPre = c.perTick.jinqian;
        Game().mucaiPre = c.perTick.mucai;
        Game().liangshiPre = c.perTick.liangshi;
        Game().tiekuangPre = c.perTick.tiekuang;
        LeaveAt(noon);
        ComeBackAt(noon + c.seconds, noon + c.seconds);
        EXPECT_EQ(Offer(), c.offer) << c.seconds;
        if (Offered()) Claim();
    }
}

TEST_F(OfflineTest, TheExactAmountOfTheOfferIsWhatTheClaimAdds) {
    Game().jinqianPre = 14564;
    Game().tiekuangPre = -1;
    LeaveAt(noon);
    ComeBackAt(noon + 7200, noon + 7200);
    StopGathering();
    Game().SetResource(ResourceType::金钱, 5);
    Game().SetResource(ResourceType::铁矿, 100);
    Claim();
    EXPECT_EQ(Game().jinqian, 5 + 12583297);
    // An upkeep lowers what there is, and never below nothing.
    EXPECT_EQ(Game().tiekuang, 0);
    EXPECT_FALSE(Offered());
}

TEST_F(OfflineTest, TheLoginsTimeIsUsedWhenKnownAndTheServerIsAskedWhenNot) {
    HeldServer& server = Hold();
    LeaveAt(noon);
    ComeBackAt(noon + 100, noon + 20);
    EXPECT_EQ(Offer(), "离线时间：20秒 | 金钱 | x 2");
    EXPECT_THAT(server.asked, IsEmpty());
    Claim();

    LeaveAt(noon);
    ComeBackAt(noon + 100, 0);
    EXPECT_THAT(server.asked, ElementsAre("/Common/Time"));
    EXPECT_FALSE(Offered());
    server.Answer(noon + 30);
    EXPECT_EQ(Game().Time(), noon + 30);
    EXPECT_EQ(Offer(), "离线时间：30秒 | 金钱 | x 3");
}

TEST_F(OfflineTest, ASaveWrittenWithoutTheServersTimeAsksForNothingAndPaysNothing) {
    HeldServer& server = Hold();
    Game().SetTime(0);
    unixTime = noon;
    ASSERT_TRUE(Saves().Save(true));
    ComeBackAt(noon + 7200, 0);
    EXPECT_THAT(server.asked, IsEmpty());
    Drive::Wait(1);
    EXPECT_FALSE(Offered());
}

TEST_F(OfflineTest, AFailedOrUnreadableTimeChangesNothing) {
    const HttpReply replies[] = {
        {false, "could not connect"},   {true, ""}, {true, "soon"}, {true, "12.5"}, {true, "0"}, {true, "-1767247200"},
        {true, std::string(5000, '9')},
    };
    HeldServer& server = Hold();
    for (const HttpReply& reply : replies) {
        LeaveAt(noon);
        ComeBackAt(noon + 7200, 0);
        log.lines.clear();
        server.Answer(reply);
        EXPECT_THAT(log.lines, testing::Contains(HasSubstr("the server's time"))) << reply.text.substr(0, 20);
        EXPECT_FALSE(Offered()) << reply.text.substr(0, 20);
        EXPECT_EQ(Game().Time(), 0) << reply.text.substr(0, 20);
    }
    EXPECT_EQ(server.Waiting(), 0);
}

TEST_F(OfflineTest, AReplyForASceneThatIsGoneDoesNothing) {
    HeldServer& server = Hold();
    LeaveAt(noon);
    ComeBackAt(noon + 7200, 0);
    Game().SetTime(0);
    Enter();
    ASSERT_EQ(server.Waiting(), 2);
    server.Answer(noon + 7200);
    EXPECT_FALSE(Offered());
    EXPECT_EQ(Game().Time(), 0);
    server.Answer(noon + 3600);
    EXPECT_EQ(Offer(), "离线时间：1小时 | 金钱 | x 432");
}

TEST_F(OfflineTest, ComingBackFromTheBackgroundPaysForTheServersTimeBetween) {
    HeldServer& server = Hold();
    Pause(true);
    server.Answer(noon);
    EXPECT_EQ(Game().Time(), noon);
    // The server's time, not the device's, measures the time away.
    unixTime = noon + 99999;
    Pause(false);
    EXPECT_FALSE(Offered());
    server.Answer(noon + 3600);
    EXPECT_EQ(Offer(), "离线时间：1小时 | 金钱 | x 432");
    EXPECT_NEAR(Game().shopRefreshTime, 900 - 3600, 0.1);
}

TEST_F(OfflineTest, TheShopCountsTheWholeTimeAwayOnlyOnResumeEvenWithoutIncome) {
    HeldServer& server = Hold();
    Game().jinqianPre = 0;
    LeaveAt(noon);
    ComeBackAt(noon + 36000, noon + 36000);
    EXPECT_NEAR(Game().shopRefreshTime, 900, 0.1);

    Pause(true);
    server.Answer(noon);
    Pause(false);
    server.Answer(noon + 36000);
    EXPECT_FALSE(Offered());
    EXPECT_NEAR(Game().shopRefreshTime, 900 - 36000, 0.1);
}

TEST_F(OfflineTest, AResumeWithNoTimeBetweenPaysNothingAndForgetsThePause) {
    HeldServer& server = Hold();
    for (const int later : {0, -50}) {
        Pause(true);
        server.Answer(noon);
        Pause(false);
        server.Answer(noon + later);
        EXPECT_FALSE(Offered()) << later;
        EXPECT_NEAR(Game().shopRefreshTime, 900, 0.1) << later;
    }
    // With the pause forgotten, a second resume asks for nothing.
    Engine::Get().SetMinimized(true);
    Engine::Get().SetMinimized(false);
    Drive::Step();
    EXPECT_EQ(server.Waiting(), 1);
}

TEST_F(OfflineTest, AResumeBeforeThePauseWasAnsweredPaysNothingAndTheLateAnswerWaitsForTheNextPause) {
    HeldServer& server = Hold();
    Pause(true);
    Pause(false);
    EXPECT_EQ(server.Waiting(), 1);
    server.Answer(noon);
    EXPECT_FALSE(Offered());

    Pause(true);
    server.Answer(noon + 5000);
    Pause(false);
    server.Answer(noon + 5020);
    EXPECT_EQ(Offer(), "离线时间：20秒 | 金钱 | x 2");
}

TEST_F(OfflineTest, AFailedPauseReplyLeavesNothingToResumeFrom) {
    HeldServer& server = Hold();
    Game().SetTime(noon - 60);
    Pause(true);
    server.Answer({false, "the server answered with status 500"});
    EXPECT_EQ(Game().Time(), noon - 60);
    Pause(false);
    EXPECT_EQ(server.Waiting(), 0);
    EXPECT_FALSE(Offered());
}

TEST_F(OfflineTest, TimesAwayBeforeAClaimAddUpToEightHoursAtMost) {
    const struct {
        std::vector<int> aways;
        std::string offer;
        int paid;
    } cases[] = {
        {{3600, 7200}, "离线时间：3小时 | 金钱 | x 1296", 432 + 864},
        {{14400, 14400}, "离线时间：8小时 | 金钱 | x 3456", 1728 + 1728},
        // 3600 ticks, then the 2160 that are left of the cap's 5760.
        {{18000, 18000}, "离线时间：10小时\n（已达上限8小时） | 金钱 | x 3456", 2160 + 1296},
        {{3600, 28000}, "离线时间：8小时46分钟40秒\n（已达上限8小时） | 金钱 | x 3456", 432 + 3024},
        // The cap is used up by the first, and the later ones only tell of the time.
        {{72000, 72000, 600}, "离线时间：1天16小时10分钟\n（已达上限8小时） | 金钱 | x 3456", 3456},
    };
    HeldServer& server = Hold();
    for (const auto& c : cases) {
        Game().jinqianPre = 1;
        for (const int away : c.aways) {
            Pause(true);
            server.Answer(noon);
            Pause(false);
            server.Answer(noon + away);
        }
        EXPECT_EQ(Offer(), c.offer) << c.aways[0];
        StopGathering();
        const int before = Game().jinqian;
        Claim();
        EXPECT_EQ(Game().jinqian - before, c.paid) << c.aways[0];
        EXPECT_FALSE(Offered());
    }
}

}  // namespace
}  // namespace kelvarin
