/*
 * Drives the rewarded videos through a fake service and checks that a bonus is paid once and at
 * the right moment. Videos() passes a reward on to the callback given to ShowRewardAD, or calls it
 * at once when ads are switched off. VideoReward sits on top for windows: Ask starts the video,
 * and Take hands over the bonus in a later frame of the window. The tests play the service
 * themselves with Reward() and Close(), so the order of those calls is the scenario.
 */
#include "data/rewards/VantorManager.h"
#include "data/rewards/VideoReward.h"
#include "support/FakeVideos.h"
#include "support/RulesTest.h"

namespace kelvarin {
namespace {

class VideoRewardTest : public RulesTest {
protected:
    VideoRewardTest() : videos(&FakeVideos::Install()) {}

    // Points at the fake put in place by the constructor, before a test body runs. Its calls list
    // records what the game asked of the service, in order.
    FakeVideos* videos;
    std::vector<std::string> granted;
    // The returned function keeps its own copy of the text but points back at this fixture, so it
    // must not be called after the test has ended.
    std::function<void()> Grant(const std::string& what) {
        return [this, what] { granted.push_back(what); };
    }
};

TEST_F(VideoRewardTest, ABonusComesOnlyWithTheRewardOfTheLatestVideo) {
    Videos().ShowRewardAD(Grant("first"));
    Videos().ShowRewardAD(Grant("second"));
    EXPECT_TRUE(granted.empty());
    videos->Close();  // closed before its reward: nothing, and the next video is asked for
    EXPECT_TRUE(granted.empty());
    videos->Reward();
    videos->Close();
    EXPECT_THAT(granted, ElementsAre("second"));
    // Each of the two closings asks for one further video, with or without a reward before it. The
    // reward itself loads nothing.
    EXPECT_THAT(videos->calls, ElementsAre("show", "show", "load", "load"));
}

TEST_F(VideoRewardTest, WithoutAdsTheBonusComesAtOnce) {
    Game().ToVip(true);
    Videos().ShowRewardAD(Grant("now"));
    EXPECT_THAT(granted, ElementsAre("now"));
    EXPECT_TRUE(videos->calls.empty());
}

TEST_F(VideoRewardTest, ABonusIsPaidOnceHoweverOftenTheServiceTellsOfARewardAfterIt) {
    for (const bool noAds : {false, true}) {
        granted.clear();
        Game().ToVip(noAds);
        Videos().ShowRewardAD(Grant("once"));
        // Ads are back on before the service reports, so in the round without ads the late rewards
        // meet the normal path. The bonus was paid at once there, and no callback may be left for
        // them to call.
        Game().ToVip(false);
        for (int told = 0; told < 3; ++told) videos->Reward();
        videos->Close();
        EXPECT_THAT(granted, ElementsAre("once")) << (noAds ? "without ads" : "with a video");
    }
}

TEST_F(VideoRewardTest, WithNoVideoReadyThePlayerIsToldAndAnotherIsLoaded) {
    videos->ready = false;
    Videos().ShowRewardAD(Grant("never"));
    EXPECT_THAT(heard.Take(), ElementsAre("dialog: 广告加载失败,请稍后再试"));
    // There is no "show" here: a video that is not ready is not started, only asked for again.
    EXPECT_THAT(videos->calls, ElementsAre("load"));
    EXPECT_TRUE(granted.empty());
}

/// Stands in for a window that takes a video's bonus.
class Taker : public Component {
public:
    VideoReward reward;
    int taken = 0;
    // Take answers true in the one frame that hands over the bonus, so taken counts payments, not
    // frames.
    void Update() override { taken += reward.Take() ? 1 : 0; }
};

TEST_F(VideoRewardTest, AWindowTakesTheBonusOnItsOwnFrameATenthOfASecondLater) {
    Game().ToVip(true);
    auto& taker = Make("<Node/>").AddComponent<Taker>();
    taker.reward.Ask(taker);
    Drive::Step();
    EXPECT_EQ(taker.taken, 0);
    // 0.15 seconds reaches past the wait of a tenth, while the single frame before it does not.
    Drive::Wait(0.15f);
    EXPECT_EQ(taker.taken, 1);
    Drive::Wait(1);
    EXPECT_EQ(taker.taken, 1);

    // A window that closed meanwhile takes nothing, and keeps nothing for later.
    taker.reward.Ask(taker);
    // An inactive node gets no Update, so nobody calls Take when the bonus falls due. Half a
    // second passes on each side of the reopening, enough for a bonus that was merely delayed to
    // show up.
    taker.GetNode().SetActive(false);
    Drive::Wait(0.5f);
    taker.GetNode().SetActive(true);
    Drive::Wait(0.5f);
    EXPECT_EQ(taker.taken, 1);
}

TEST_F(VideoRewardTest, ARewardToldAgainBeforeItsBonusWasTakenGrantsNothingMore) {
    auto& taker = Make("<Node/>").AddComponent<Taker>();
    taker.reward.Ask(taker);
    videos->Reward();
    // Pending covers the time between the reward and the Take that pays it. The second report
    // arrives in that gap, three frames later, and must not add a bonus.
    EXPECT_TRUE(taker.reward.Pending());
    Drive::Step(3);
    videos->Reward();  // the same video once more, within the wait
    Drive::Wait(0.15f);
    EXPECT_EQ(taker.taken, 1);
    EXPECT_FALSE(taker.reward.Pending());
    Drive::Wait(0.5f);
    EXPECT_EQ(taker.taken, 1);

    // Once the bonus is taken, the next video pays again.
    taker.reward.Ask(taker);
    videos->Reward();
    Drive::Wait(0.15f);
    EXPECT_EQ(taker.taken, 2);
}

TEST_F(VideoRewardTest, ARewardLostWithItsClosedWindowLeavesNothingPending) {
    auto& taker = Make("<Node/>").AddComponent<Taker>();
    taker.reward.Ask(taker);
    videos->Reward();
    taker.GetNode().SetActive(false);
    // One frame after the closing is enough to drop the bonus.
    Drive::Step();
    EXPECT_FALSE(taker.reward.Pending());
    taker.GetNode().SetActive(true);
    taker.reward.Ask(taker);
    videos->Reward();
    Drive::Wait(0.15f);
    // One, not two: the lost bonus does not return along with the new one, and the loss does not
    // block the next video.
    EXPECT_EQ(taker.taken, 1);
}

}  // namespace
}  // namespace kelvarin
