/*
 * Opens the game's prompt windows and follows them over time: a message, a question, a short
 * prompt, a fade and a queue of toasts. Open creates the window on the prompt layer and calls
 * Init, after which a test calls the window's own Show or ShowPopup. Time is moved on in small
 * waits, and the tests compare scale, alpha, visible texts or liveness at known moments.
 */
#include "engine/ui/Canvas.h"
#include "framework/dialogs/ConfirmDialogCtrl.h"
#include "framework/dialogs/DialogCtrl.h"
#include "framework/dialogs/FadeOutDialogCtrl.h"
#include "framework/dialogs/ShowCtrl.h"
#include "framework/dialogs/TextPromptDialogCtrl.h"
#include "framework/ui/UIMgr.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

class DialogsTest : public GameTest {
protected:
    template <class Ctrl>
    static Ctrl& Open(const std::string& name) {
        auto& dialog = UIMgr::Instance().ShowUIWindow<Ctrl>("Prefabs/UI/Prompt/" + name, CanvasLayer::Prompt);
        dialog.Init();
        return dialog;
    }
};

TEST_F(DialogsTest, AMessagePopsInAndStays) {
    auto& dialog = Open<DialogCtrl>("Dialog");
    // Opening and initialising a window does not show it yet; that takes Show.
    EXPECT_FALSE(dialog.IsLive());
    dialog.Show("仓库空间不足");
    // The message grows and fades in over 0.2 seconds, so a step of 0.1 is half of it. The second
    // 1.0 makes sure it does not overshoot.
    for (const float progress : {0.0f, 0.5f, 1.0f, 1.0f}) {
        EXPECT_THAT(dialog.At("Content").scale, IsNear(progress, progress));
        EXPECT_NEAR(dialog.Get<Text>("Content/Text").color.a, progress, 0.001);
        Drive::Wait(0.1f);
    }
    Drive::Wait(5);
    EXPECT_TRUE(dialog.IsLive());
}

TEST_F(DialogsTest, OnlyTheLatestQuestionsCallbackRunsAndOnlyOnYes) {
    auto& dialog = Open<ConfirmDialogCtrl>("ConfirmDialog");
    std::vector<int> confirmed;
    const auto note = [&](int index) { confirmed.push_back(index); };

    dialog.Show("一", note, 1);
    Drive::Tap(dialog.At("Content/No"));
    EXPECT_FALSE(dialog.IsLive());

    dialog.Show("二", note, 2);
    // Replaces the second question before it is answered, so callback 2 must never run. The new
    // callback asks a fourth question while the tap on Yes is still being handled; closing the
    // dialog after the callback would take that question away again.
    dialog.Show(
        "三",
        [&](int index) {
            dialog.Show("四", note, 4);
            note(index);
        },
        3);
    Drive::Tap(dialog.At("Content/Yes"));
    EXPECT_THAT(Drive::VisibleTexts(dialog.GetNode()), testing::Contains("四"));
    Drive::Tap(dialog.At("Content/Yes"));

    EXPECT_THAT(confirmed, ElementsAre(3, 4));
    EXPECT_FALSE(dialog.IsLive());
}

TEST_F(DialogsTest, AShortPromptGoesAfterItsLatestShowingOrAtATap) {
    auto& prompt = Open<ShowCtrl>("Show");
    // The prompt lasts between 1.15 and 1.25 seconds. Showing it again starts that time anew,
    // otherwise it would be gone by the end of the second round.
    for (int showing = 0; showing < 2; ++showing) {
        prompt.Show("金钱不足");
        Drive::Wait(1.15f);
        EXPECT_TRUE(prompt.IsLive());
    }
    Drive::Wait(0.1f);
    EXPECT_FALSE(prompt.IsLive());

    for (const Vec2 point : {Vec2{540, 960}, Vec2{10, 10}}) {
        prompt.Show("金钱不足");
        Drive::Wait(0.3f);
        // A drag of no length is a tap. It closes the prompt in the middle of the screen as well
        // as in the corner, long before its time is up.
        Drive::Drag(point, point, 0);
        EXPECT_FALSE(prompt.IsLive());
    }
}

TEST_F(DialogsTest, TheFadeGoesFromBlackToNothingAndTakesNoTouch) {
    auto& fade = Open<FadeOutDialogCtrl>("FadeOutDialog");
    const Color& cover = fade.Get<Image>().color;
    EXPECT_EQ(cover.a, 0);

    fade.Show(0.5f);
    EXPECT_EQ(cover, Color::black);
    // Even when fully black, the cover lets touches through to what lies beneath it.
    EXPECT_EQ(Canvas::NodeAt({540, 960}), nullptr);
    // Alpha falls evenly: after 0.2 of 0.5 seconds it is 1 - 0.4 = 0.6. The third wait goes past
    // the end, where it has to stop at 0.
    for (const float alpha : {0.6f, 0.2f, 0.0f}) {
        Drive::Wait(0.2f);
        EXPECT_NEAR(cover.a, alpha, 0.001);
    }

    fade.Show(0);
    Drive::Step();
    EXPECT_EQ(cover.a, 0);
}

TEST_F(DialogsTest, ToastLinesStartInTurnAndAreUsedAgain) {
    auto& toasts = Open<TextPromptDialogCtrl>("TextPromptDialog");
    for (int round = 0; round < 2; ++round) {
        for (int line = 0; line < 10; ++line) toasts.ShowPopup(std::to_string(line));
        // Lies before any start, so that the first line passes the check on the gap.
        double lastStart = -1;
        for (int line = 0; line < 10; ++line) {
            // Together with the check below this puts the gap between two starts at 0.3 to 0.4
            // seconds. The test stops here on failure, as the later timings would mean nothing.
            ASSERT_TRUE(Drive::WaitUntil(0.4f, [&] {
                const auto shown = Drive::VisibleTexts(toasts.GetNode());
                return !shown.empty() && shown.back() == std::to_string(line);
            }));
            EXPECT_GE(Time::Now() - lastStart, 0.3);
            lastStart = Time::Now();
        }
        Drive::Wait(1.7f);
        EXPECT_THAT(Drive::VisibleTexts(toasts.GetNode()), ElementsAre("9"));
        Drive::Wait(0.2f);
        EXPECT_THAT(Drive::VisibleTexts(toasts.GetNode()), IsEmpty());
        // Still ten after the second round, so its lines were shown in the nodes of the first.
        EXPECT_EQ(toasts.At("Content").Children().size(), 10u);
    }
}

TEST_F(DialogsTest, ClearingToastsDropsOnlyThoseThatHaveNotStarted) {
    auto& toasts = Open<TextPromptDialogCtrl>("TextPromptDialog");
    toasts.ShowPopup("一");
    toasts.ShowPopup("二");
    Drive::Step();
    toasts.Clear();
    // Long enough for the second line to have started had it stayed in the queue, and short enough
    // for the first to be still in sight.
    Drive::Wait(1);
    EXPECT_THAT(Drive::VisibleTexts(toasts.GetNode()), ElementsAre("一"));
}

}  // namespace
}  // namespace kelvarin
