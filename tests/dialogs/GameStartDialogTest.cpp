/*
 * Drives the opening dialog from the printed story to the start of the game. Tests that need the
 * second page get there through ToHeroPage, spend the five attribute points, perhaps roll a skill,
 * and then press the start button. What they check is read back both from the texts on screen and
 * from the game state behind them, so a page that shows one thing and stores another fails.
 */
#include "data/player/GameManager.h"
#include "data/skills/SkillManager.h"
#include "save/SaveManager.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

class GameStartDialogTest : public WorldTest {
protected:
    GameStartDialogTest() { Enter(); }

    static constexpr std::string_view dialog = "PromptLayer/GameStartDialog/";
    // Finds hidden parts as well, which NextShown relies on: it calls IsActive on the result
    // without a check.
    static Node* Part(std::string_view path) { return Drive::Find(fmt::format("{}{}", dialog, path)); }
    static void Tap(std::string_view path) { Drive::Tap(fmt::format("{}{}", dialog, path)); }
    static bool NextShown() { return Part("Content/NextButton")->IsActive(); }
    static std::string Story() { return Reads(fmt::format("{}Content/Text", dialog)); }
    // The next button stays hidden until the story has been printed, so the story is skipped first
    // and the button waited for.
    void ToHeroPage() {
        Tap("Content/Button");
        Drive::WaitUntil(5, NextShown);
        Tap("Content/NextButton");
    }
};

// A beat is about a twentieth of a second: 117 x 0.05 = 5.85, which lies between the 5.7 and the
// 6.1 seconds looked at here.
TEST_F(GameStartDialogTest, TheStoryTakesAHundredAndSeventeenBeatsUnlessItIsSkipped) {
    Drive::Wait(5.7f);
    EXPECT_FALSE(NextShown());
    Drive::Wait(0.4f);
    EXPECT_TRUE(NextShown());
    EXPECT_FALSE(Part("Content/Button")->IsActive());
    EXPECT_THAT(Story(), HasSubstr("这个世界已经被魔族所统治。"));
    EXPECT_THAT(Story(), HasSubstr("踏上旅途吧，去击败魔王的大军吧！"));
}

TEST_F(GameStartDialogTest, SkippingPrintsTheRestOneCharacterAFrame) {
    Drive::Wait(1);
    Tap("Content/Button");
    Drive::Step();
    EXPECT_FALSE(Part("Content/Button")->IsActive());
    // About 97 beats are left, at a frame each.
    Drive::Step(90);
    EXPECT_FALSE(NextShown());
    // 1 + 90 frames fall short of the 97 beats left, and 12 more make 103, which is past them.
    Drive::Step(12);
    EXPECT_TRUE(NextShown());
}

TEST_F(GameStartDialogTest, FivePointsMoveBetweenThePoolAndTheAttributes) {
    ToHeroPage();
    const std::string box = fmt::format("{}RoleContent/AttrBox", dialog);
    // Were this tap to add a sixth point to the pool, 敏捷 would end at 5 below instead of 4.
    Tap("RoleContent/AttrBox/Liliang/IconSub");                                   // nothing to take back
    for (int tap = 0; tap < 7; ++tap) Tap("RoleContent/AttrBox/Minjie/IconAdd");  // only five go on
    // Minjie goes from 5 to 4, which puts one point back into the pool for Zhili.
    Tap("RoleContent/AttrBox/Minjie/IconSub");
    Tap("RoleContent/AttrBox/Zhili/IconAdd");
    Drive::Step();
    EXPECT_EQ(Reads(box), "剩余点数：0 | 力量 | － | 0 | ＋ | 敏捷 | － | 4 | ＋ | 体魄 | － | 1 | ＋");

    Tap("RoleContent/Btn");
    Drive::Tap("PromptLayer/ConfirmDialog/Content/No");
    EXPECT_FALSE(Game().isPlaying);
    Tap("RoleContent/Btn");
    Drive::Tap("PromptLayer/ConfirmDialog/Content/Yes");
    Drive::Step();
    EXPECT_EQ(Game().PlayerAttr(22).minjie, 4);
    EXPECT_EQ(Game().PlayerAttr(22).zhili, 1);
    EXPECT_TRUE(Game().isPlaying);
    EXPECT_TRUE(Saves().HasSave());
}

TEST_F(GameStartDialogTest, UnspentPointsKeepThePlayerOnThePage) {
    ToHeroPage();
    Tap("RoleContent/AttrBox/Liliang/IconAdd");
    Tap("RoleContent/Btn");
    EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr("有剩余属性点数未分配"));
    EXPECT_FALSE(Game().isPlaying);
}

TEST_F(GameStartDialogTest, ARolledSkillIsLearnedAndLetsThePlayerInWithoutAQuestion) {
    Game().ToVip(true);
    ToHeroPage();
    EXPECT_FALSE(Part("RoleContent/SkillBox/SkillTwo/Image/SkillImage")->IsActive());
    Tap("RoleContent/SkillBox/Video");
    Drive::Wait(0.2f);
    EXPECT_TRUE(Part("RoleContent/SkillBox/SkillTwo/Image/SkillImage")->IsActive());
    const std::string rolled = Reads(fmt::format("{}RoleContent/SkillBox/SkillTwo/Text", dialog));
    EXPECT_NE(rolled, "随机技能");

    for (int point = 0; point < 5; ++point) Tap("RoleContent/AttrBox/Zhili/IconAdd");
    Tap("RoleContent/Btn");
    Drive::Step();
    EXPECT_TRUE(Game().isPlaying);
    // Stops the test before back() if no skill was learned; the rolled one comes second.
    ASSERT_EQ(Game().player->allSkills.size(), 2u);
    const int skill = Game().player->allSkills.back();
    EXPECT_EQ(Skills().SkillName(skill), rolled);
    EXPECT_NE(skill, 22);
}

TEST_F(GameStartDialogTest, EachVideoRollsAgainAndOnlyTheLastRollIsLearned) {
    Game().ToVip(true);
    ToHeroPage();
    const std::string name = fmt::format("{}RoleContent/SkillBox/SkillTwo/Text", dialog);
    std::vector<std::string> rolls;
    for (int video = 0; video < 12; ++video) {
        Tap("RoleContent/SkillBox/Video");
        Drive::Wait(0.2f);
        rolls.push_back(Reads(name));
        // Never the starting skill, nor one that the table leaves out.
        EXPECT_NE(rolls.back(), Skills().SkillName(22));
        for (const int ignored : Skills().IgnoreSkillIds()) EXPECT_NE(rolls.back(), Skills().SkillName(ignored));
    }

    for (int point = 0; point < 5; ++point) Tap("RoleContent/AttrBox/Liliang/IconAdd");
    Tap("RoleContent/Btn");
    Drive::Step();
    EXPECT_TRUE(Game().isPlaying);
    // Still two after twelve rolls, so a new roll replaces the one before it.
    ASSERT_EQ(Game().player->allSkills.size(), 2u);
    EXPECT_EQ(Skills().SkillName(Game().player->allSkills.back()), rolls.back());
}

}  // namespace
}  // namespace kelvarin
