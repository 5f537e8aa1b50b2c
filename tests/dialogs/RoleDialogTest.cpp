/*
 * Drives the role dialog and the panels and cards it opens: it taps nodes by path, then compares
 * the texts on screen with the game's state and with what the Overheard listener took down. The
 * dialog is opened either for a kind, by its id, or for an owned role, and the two views show
 * different parts. SkillSelectionTest starts with the skill panel already open, while PayingVideos
 * lets a test decide when an advertisement pays. Formatting helpers of the dialog controllers are
 * also called directly, where exact numbers matter.
 */
#include "dialogs/RoleDialogTest.h"

#include <fstream>

#include "data/rewards/VantorManager.h"
#include "data/skills/SkillManager.h"
#include "dialogs/AtkTypeDialogCtrl.h"
#include "dialogs/RoleDialogCtrl.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace kelvarin {
namespace {

using testing::ElementsAre;

/// A video service that pays when the test says so.
class PayingVideos : public RewardedVideo {
public:
    void Start(std::string_view, std::string_view) override {}
    void SetDebugLog(bool) override {}
    void Load(std::string_view, const Extras&) override {}
    // A video is ready from the start, so a request for one goes straight on to Show.
    bool IsReady(std::string_view) const override { return true; }
    // Only counts. Showing a video pays nothing by itself, which lets a test look at the game
    // between the showing and the reward.
    void Show(std::string_view) override { ++shown; }
    void Reward() const { onRewarded.Emit(VideoInfo{}); }

    int shown = 0;
};

// Joins with line breaks between the lines and none after the last, as the cards' descriptions are
// compared whole.
std::string Lines(std::initializer_list<std::string_view> lines) {
    return fmt::format("{}", fmt::join(lines, "\n"));
}

TEST_F(RoleDialogTest, AKindNeverOwnedShowsLevelOneWithAnEmptyBarAndNoOwnedParts) {
    Dialogs().RoleDialog(6);
    Drive::Step();
    // The expected stats come from the role manager, so this test checks how they are laid out and
    // survives a change of the tables' numbers.
    const RoleAttr attr = Roles().GetRoleAttr(6, 1, true);
    EXPECT_EQ(Read("Content/Right/Title/Text"), "弓手");
    // Reading a node with several texts below it gives them in order, joined by " | ".
    EXPECT_EQ(Read("Content/Right/RoleData"),
              fmt::format("等级：1 | 血量：{} | 攻击：{} | 防御：{} | 攻击速度：{}% | 攻击范围：{} | 点击图标查看说明",
                          attr.hp, attr.atk, attr.def, ToInt(attr.atkSpeed * 100), ToInt(attr.atkRange * 100)));
    EXPECT_EQ(Read("Content/Left/Experience/Text"), "0 / 100");
    EXPECT_EQ(Part("Content/Left/Experience/Image/Value")->Get<Image>().fillAmount, 0);
    EXPECT_EQ(Read("Content/Left/Race/Text"), "种族：妖精");
    EXPECT_EQ(Read("Content/Left/Position/Text"), "射程：远程");
    EXPECT_EQ(Read("Content/Left/Desc/Text"), "射手");
    EXPECT_EQ(Read("Content/Renkou/Text"), "1");
    EXPECT_EQ(Read("Content/Right/Skill/SkillTitle/Text"), "技能");
    EXPECT_THAT(SkillMarks(), ElementsAre(false, false));
    // These parts belong to an owned role or to the hero, so a kind opened by its id must hide
    // them.
    for (const std::string_view hidden : {"Content/AddPoint", "Content/Right/ShowMore", "Content/Right/Skill/Switch",
                                          "Content/Hero", "Content/PlayerDesc", "Content/Left/HeroBox/Liliang"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
}

TEST_F(RoleDialogTest, TheKindViewCutsTheAttackSpeedAndTheOwnedViewRoundsItHalfToEven) {
    const struct {
        float atkSpeed;
        std::string_view kind, owned;
    } speeds[] = {{1.375f, "攻击速度：137%", "攻击速度：138%"},
                  {0.125f, "攻击速度：12%", "攻击速度：12%"},
                  {1.006f, "攻击速度：100%", "攻击速度：101%"}};
    for (const auto& c : speeds) {
        EXPECT_EQ(RoleDialogCtrl::AtkSpeedText(c.atkSpeed, false), c.kind) << c.atkSpeed;
        EXPECT_EQ(RoleDialogCtrl::AtkSpeedText(c.atkSpeed, true), c.owned) << c.atkSpeed;
    }
    EXPECT_EQ(RoleDialogCtrl::AtkRangeText(2.5f, false), "攻击范围：250");
    EXPECT_EQ(RoleDialogCtrl::AtkRangeText(2.5f, true), "攻击范围：250");
}

TEST_F(RoleDialogTest, TheHerosSkillTitleCountsTheLimitOfClass22WhateverTheClassNow) {
    PlayerRole& hero = *Game().player;
    // Three skills are known and two are in use. The title counts those in use against the limit,
    // 2 / 4, and only those two get an icon.
    hero.allSkills = {1, 2, 4};
    hero.skills = {1, 2};
    Dialogs().RoleDialog(hero);
    Drive::Step();
    EXPECT_EQ(Read("Content/Right/Skill/SkillTitle/Text"), "技能 ( 2 / 4 )");
    EXPECT_THAT(SkillMarks(), ElementsAre(false, false));
    EXPECT_EQ(Read("Content/Hero/Text"), "玩\n家");
    EXPECT_EQ(Read("Content/AddPoint/Text"), "可分配点数：0");
    EXPECT_EQ(Read("Content/Left/HeroBox/Liliang/Text"), "5");
    for (const std::string_view shown : {"Content/PlayerDesc", "Content/Right/Skill/Switch", "Content/Right/ShowMore"})
        EXPECT_TRUE(Shown(shown)) << shown;
    EXPECT_FALSE(Shown("Content/Renkou"));

    hero.roleId = 23;
    // The limit goes from 4 to 5 through the level of class 22, although the hero is now of class
    // 23. The title of the dialog does follow the new class.
    Game().SetPlayerLevel(22, 100);
    Dialogs().RoleDialog(hero);
    Drive::Step();
    EXPECT_EQ(Read("Content/Right/Skill/SkillTitle/Text"), "技能 ( 2 / 5 )");
    EXPECT_EQ(Read("Content/Right/Title/Text"), "骑士");
}

TEST_F(RoleDialogTest, AHeroUnitMarksTheSkillThatItsRingBrings) {
    Role& ranger = Hero(7, 2);
    ranger.shipin1 = Wear(ItemLevel::普通, 10005);
    Dialogs().RoleDialog(ranger);
    Drive::Step();
    EXPECT_EQ(Read("Content/Right/Skill/SkillTitle/Text"), "技能");
    EXPECT_THAT(SkillMarks(), ElementsAre(false, true));  // its own 鹰眼, then the ring's 百般
    EXPECT_EQ(Read("Content/Hero/Text"), "英\n雄");
    EXPECT_EQ(Read("Content/Renkou/Text"), "5");
    EXPECT_EQ(Read("Content/Right/RoleData/Lv/Text"), "等级：2");
    EXPECT_FALSE(Shown("Content/Right/Skill/Switch"));
    EXPECT_FALSE(Shown("Content/PlayerDesc"));

    // Indices in a path count from 0, so [1] is the second icon, the one with the equipment mark.
    // It opens the card of the ring's skill.
    Tap("Content/Right/Skill/SkillContent/[1]");
    EXPECT_EQ(Reads("PromptLayer/SkillDialog/Content/SkillName"), "百般");
}

TEST_F(RoleDialogTest, APointATapRefreshesTheDialogAndKeepsThePanelOpen) {
    Role& ranger = Hero(7, 3);
    Game().ArmyAttr(7).point = 7;
    Dialogs().RoleDialog(ranger);
    Tap("Content/AddPoint/Image");
    EXPECT_EQ(Read("AddPointWindow/Content/Text"), "可分配点数：7");

    Tap("AddPointWindow/Content/Box/Liliang/Btn");
    Drive::Step();
    // Fields left out of the expected value keep their defaults, so the comparison also proves
    // that the other two attributes did not move. One point went from 7 to 6.
    EXPECT_EQ(Game().ArmyAttr(7), (PlayerAttr{.liliang = 1, .point = 6}));
    EXPECT_THAT(heard->cityLog, ElementsAre("游侠力量提升"));
    // A single refresh per tap: the dialog redraws its own texts from it, while the panel on top
    // stays open.
    EXPECT_EQ(heard->refreshes, 1);
    EXPECT_TRUE(Shown("AddPointWindow"));
    EXPECT_EQ(Read("AddPointWindow/Content/Text"), "可分配点数：6");
    EXPECT_EQ(Read("AddPointWindow/Content/Box/Liliang/Name"), "力量 1");
    EXPECT_EQ(Read("Content/AddPoint/Text"), "可分配点数：6");
    EXPECT_EQ(Read("Content/Left/HeroBox/Liliang/Text"), "1");
    Drive::Wait(0.5f);
    EXPECT_THAT(Reads("PromptLayer/TextPromptDialog"), HasSubstr("游侠力量提升"));
}

TEST_F(RoleDialogTest, AHeldButtonSpendsManyPointsAtOnce) {
    Role& ranger = Hero(7, 3);
    Game().ArmyAttr(7).point = 7;
    Dialogs().RoleDialog(ranger);
    Tap("Content/AddPoint/Image");
    // Holding opens the panel for many points instead of adding one. The step after it lets the
    // panel appear before it is read.
    Drive::Hold(Drive::Visible(Path("AddPointWindow/Content/Box/Liliang/Btn")), 1.2f);
    Drive::Step();
    ASSERT_TRUE(Shown("AddPointWindow/AddPointMultiple"));
    EXPECT_EQ(Game().ArmyAttr(7).point, 7);  // the hold added no single point
    EXPECT_EQ(Read("AddPointWindow/AddPointMultiple/Text"), "选择需要提高的 力量 属性");
    EXPECT_EQ(Read("AddPointWindow/AddPointMultiple/Count"), "0");

    Tap("AddPointWindow/AddPointMultiple/Btn");  // nothing at 0
    EXPECT_TRUE(Shown("AddPointWindow/AddPointMultiple"));
    EXPECT_TRUE(heard->cityLog.empty());

    // Moving the slider only changes the count. The points are spent by the button: 7 - 5 leaves
    // 2, with one line in the city log for the five together and the panel closed.
    Part("AddPointWindow/AddPointMultiple/Slider")->Get<Slider>().SetValue(5);
    Drive::Step();
    EXPECT_EQ(Read("AddPointWindow/AddPointMultiple/Count"), "5");
    Tap("AddPointWindow/AddPointMultiple/Btn");
    EXPECT_EQ(Game().ArmyAttr(7), (PlayerAttr{.liliang = 5, .point = 2}));
    EXPECT_THAT(heard->cityLog, ElementsAre("游侠力量提升"));
    EXPECT_FALSE(Shown("AddPointWindow/AddPointMultiple"));
}

TEST_F(RoleDialogTest, WithoutPointsATapOrAHoldOnlySaysSo) {
    Role& ranger = Hero(7, 3);
    Game().ArmyAttr(7).point = 0;
    Dialogs().RoleDialog(ranger);
    Tap("Content/AddPoint/Image");
    Tap("AddPointWindow/Content/Box/Zhili/Btn");
    Drive::Step();
    EXPECT_THAT(Reads("PromptLayer/Show"), HasSubstr("没有可分配点数"));
    Drive::Wait(1.5f);  // the prompt goes by itself
    // The hold is refused like the tap: the panel for many points stays shut, and nothing is
    // logged or refreshed.
    Drive::Hold(Drive::Visible(Path("AddPointWindow/Content/Box/Minjie/Btn")), 1.2f);
    EXPECT_FALSE(Shown("AddPointWindow/AddPointMultiple"));
    EXPECT_TRUE(heard->cityLog.empty());
    EXPECT_EQ(heard->refreshes, 0);
}

// The figures fit four points a level: level 10 gives 40, and class 22 has one more, 41. The unit
// at level 3 is asked about 3 * 4 = 12 even while the hero is of class 22, so the extra point is
// the hero's alone.
TEST_F(RoleDialogTest, TheResetNamesTheLevelsPointsAndThe22sOwnOne) {
    Game().SetPlayerLevel(22, 10);
    Game().SetPlayerLevel(23, 10);
    Hero(7, 3);
    const struct {
        int heroClass;
        bool unit;
        std::string_view asked;
    } cases[] = {{22, false, "是否重新分配41点属性点"},
                 {23, false, "是否重新分配40点属性点"},
                 {22, true, "是否重新分配12点属性点"}};
    for (const auto& c : cases) {
        Game().player->roleId = c.heroClass;
        if (c.unit) {
            Dialogs().RoleDialog(*Game().GetRole(7));
        } else {
            Dialogs().RoleDialog(*Game().player);
        }
        Tap("Content/AddPoint/Image");
        Tap("AddPointWindow/Content/ResetBtn");
        EXPECT_EQ(Reads("PromptLayer/ConfirmDialog/Content/Text"), c.asked) << c.heroClass;
        // Answering no closes the question before the next case opens the dialog again, and
        // nothing is reset in between.
        Drive::Tap("PromptLayer/ConfirmDialog/Content/No");
    }
}

TEST_F(RoleDialogTest, WithoutAdsTheResetComesATenthOfASecondAfterYes) {
    Game().ToVip(true);
    Game().SetPlayerLevel(22, 10);
    // 30 + 6 + 5 = 41, the sum that a reset at level 10 of class 22 gives back.
    Game().SetPlayerAttr({.liliang = 30, .minjie = 6, .zhili = 5, .point = 0});
    Dialogs().RoleDialog(*Game().player);
    Tap("Content/AddPoint/Image");
    Tap("AddPointWindow/Content/ResetBtn");
    Drive::Tap("PromptLayer/ConfirmDialog/Content/Yes");
    // Straight after the yes nothing has changed yet. The wait of 0.15 seconds then passes the
    // delay of a tenth, and the points are back.
    EXPECT_EQ(Game().PlayerAttr().point, 0);
    Drive::Wait(0.15f);
    EXPECT_EQ(Game().PlayerAttr(), (PlayerAttr{.point = 41}));
    EXPECT_THAT(heard->cityLog, ElementsAre("勇者重新分配点数"));
    EXPECT_EQ(Read("AddPointWindow/Content/Text"), "可分配点数：41");
    // The dialog beneath the panel is redrawn as well, without being opened again.
    EXPECT_EQ(Read("Content/Left/HeroBox"), "力量 | 0 | 敏捷 | 0 | 体魄 | 0");
}

TEST_F(RoleDialogTest, WithAdsTheResetWaitsForTheVideosReward) {
    auto fake = std::make_unique<PayingVideos>();
    // The reference is taken before the pointer is moved into the platform, which owns the service
    // from then on. It stays valid as long as the platform keeps this service.
    PayingVideos& videos = *fake;
    Platform::Get().videos = std::move(fake);
    Videos().LoadRewardAD();
    Role& ranger = Hero(7, 3);
    Game().ArmyAttr(7) = {.minjie = 12};
    Dialogs().RoleDialog(ranger);
    Tap("Content/AddPoint/Image");
    Tap("AddPointWindow/Content/ResetBtn");
    Drive::Tap("PromptLayer/ConfirmDialog/Content/Yes");
    // Half a second is far more than the delay of a reset without advertisements, so the 12 points
    // still in place show that the reset waits for the reward and not for time.
    Drive::Wait(0.5f);
    EXPECT_EQ(videos.shown, 1);
    EXPECT_EQ(Game().ArmyAttr(7).minjie, 12);
    // The reward starts the same short delay, so the reset is looked for only after another 0.15
    // seconds.
    videos.Reward();
    Drive::Wait(0.15f);
    EXPECT_EQ(Game().ArmyAttr(7), (PlayerAttr{.point = 12}));
    EXPECT_THAT(heard->cityLog, ElementsAre("游侠重新分配点数"));
}

// Opens the skill panel over a hero who knows seven skills and uses the first four, which is the
// limit at the start. The tests address the items by index, and items stand in the order of
// allSkills: index 4 is skill 5, index 6 is skill 101.
class SkillSelectionTest : public RoleDialogTest {
protected:
    SkillSelectionTest() {
        Game().player->allSkills = {1, 2, 3, 4, 5, 6, 101};
        Game().player->skills = {1, 2, 3, 4};
        Dialogs().RoleDialog(*Game().player);
        Tap("Content/Right/Skill/Switch");
    }

    static std::string Item(int index) {
        return fmt::format("SwitchSkillWindow/Content/ScrollView/Viewport/Content/[{}]", index);
    }
    static void Choose(int index) {
        Tap(Item(index));
        Drive::Step();
    }
    // One mark per visible item, in panel order. Hidden items are skipped, since the panel may
    // keep more items than it shows.
    static std::vector<bool> Marks() {
        std::vector<bool> marks;
        for (const auto& item : Part("SwitchSkillWindow/Content/ScrollView/Viewport/Content")->Children())
            if (item->IsActive()) marks.push_back(item->At("Selected").IsActive());
        return marks;
    }
};

TEST_F(SkillSelectionTest, AFullListTakesNoMoreUntilClass22ReachesLevel100) {
    EXPECT_EQ(Read("SwitchSkillWindow/Content/Text"), "选择使用技能 （4 / 4）");
    EXPECT_THAT(Marks(), ElementsAre(true, true, true, true, false, false, false));
    // Skill 5 is refused while 4 / 4 are in use: neither the list nor the marks change.
    Choose(4);
    EXPECT_THAT(Game().player->skills, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(Marks(), ElementsAre(true, true, true, true, false, false, false));

    Game().SetPlayerLevel(22, 100);
    // The panel is closed and opened again so that it is drawn with the new limit, 4 / 5. The same
    // tap is now accepted and the skill goes to the end of the list.
    Tap("SwitchSkillWindow/Content/Btn");
    Tap("Content/Right/Skill/Switch");
    EXPECT_EQ(Read("SwitchSkillWindow/Content/Text"), "选择使用技能 （4 / 5）");
    Choose(4);
    EXPECT_THAT(Game().player->skills, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(Read("SwitchSkillWindow/Content/Text"), "选择使用技能 （5 / 5）");
    EXPECT_EQ(Read("Content/Right/Skill/SkillTitle/Text"), "技能 ( 5 / 5 )");
}

// The list in use keeps the order of choosing: without skill 1 it is 2, 3, 4, and taking it again
// appends it, giving 2, 3, 4, 1. The marks follow the order of allSkills instead, so the first
// item loses its mark in place.
TEST_F(SkillSelectionTest, TakingOneOffAndOnAgainMovesItToTheEnd) {
    Choose(0);
    EXPECT_THAT(Game().player->skills, ElementsAre(2, 3, 4));
    EXPECT_THAT(Marks(), ElementsAre(false, true, true, true, false, false, false));
    EXPECT_EQ(Read("SwitchSkillWindow/Content/Text"), "选择使用技能 （3 / 4）");
    EXPECT_EQ(Read("Content/Right/Skill/SkillTitle/Text"), "技能 ( 3 / 4 )");
    EXPECT_EQ(SkillMarks().size(), 3u);
    Choose(0);
    EXPECT_THAT(Game().player->skills, ElementsAre(2, 3, 4, 1));
}

TEST_F(SkillSelectionTest, TakingAllOffClearsEveryMark) {
    // The button empties the list in one go, and the dialog behind the panel loses its icons with
    // it.
    Tap("SwitchSkillWindow/Content/CancelAll");
    EXPECT_TRUE(Game().player->skills.empty());
    EXPECT_THAT(Marks(), ElementsAre(false, false, false, false, false, false, false));
    EXPECT_EQ(Read("SwitchSkillWindow/Content/Text"), "选择使用技能 （0 / 4）");
    EXPECT_TRUE(SkillMarks().empty());
}

TEST_F(SkillSelectionTest, AHoldTellsTheSkillAndChoosesNothing) {
    // Index 5 is skill 6, which is known but not in use. Letting go after a hold must not count as
    // a tap, so only its card opens.
    Drive::Hold(Drive::Visible(Path(Item(5))), 1.2f);
    Drive::Step();
    EXPECT_TRUE(Drive::Find("PromptLayer/SkillDialog")->IsActive());
    EXPECT_EQ(Reads("PromptLayer/SkillDialog/Content/SkillName"), "军旗");
    EXPECT_THAT(Game().player->skills, ElementsAre(1, 2, 3, 4));

    Close("SkillDialog");
    Tap("SwitchSkillWindow/Content/Dialog");
    EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr("长按可查看技能详情"));
}

// The panel was first drawn with seven items. Drawn again for two skills, it must hide the
// surplus, or Marks would return more than two values.
TEST_F(SkillSelectionTest, FewerSkillsShowFewerItems) {
    Game().player->allSkills = {2, 6};
    Game().player->skills = {6};
    Tap("SwitchSkillWindow/Content/Btn");
    Tap("Content/Right/Skill/Switch");
    EXPECT_THAT(Marks(), ElementsAre(false, true));
}

TEST_F(RoleDialogTest, TheSkillDialogNamesTheKindAndTellsTheCooldownOfThoseCastAgain) {
    // A quick strike whose cooldown shows that one decimal rounds up from a half.
    std::ifstream table(assetFolder.Path() / "Datas/Csv/Skill.csv");
    // The whole table is read first because WriteAsset is given the full text: the old rows
    // followed by the new one. The manager is then told to load the table again.
    const std::string skills{std::istreambuf_iterator<char>(table), {}};
    WriteAsset("Datas/Csv/Skill.csv", skills + "8,急袭,突进,剑,0,0@10@0@0@0@100@225@0@0@,0\n");
    Skills().LoadSkillCsv();
    // Skill 8 has 2.25 seconds and shows 2.3, where rounding halves to even would show 2.2. The
    // skills that are not cast again, 3, 6 and 101, have no cooldown in their text, and skill 7
    // has neither a kind nor a description.
    const struct {
        int skillId;
        std::string_view type, desc;
    } cases[] = {{1, "【伤害技能】", "伤害。冷却时间 8.0"},
                 {8, "【伤害技能】", "突进。冷却时间 2.3"},
                 {2, "【治疗技能】", "恢复。冷却时间 6.0"},
                 {3, "【复活技能】", "唤醒"},
                 {4, "【召唤技能】", "援军。冷却时间 15.0"},
                 {101, "【被动技能】", "被动"},
                 {5, "【BUFF技能】", "鼓舞。冷却时间 12.0"},
                 {6, "【光环技能】", "羁绊"},
                 {7, "【】", ""}};
    // The card is not closed between the cases, so each call has to replace the type, the
    // description and the name left by the one before.
    for (const auto& c : cases) {
        Dialogs().SkillDialog(c.skillId);
        EXPECT_EQ(Reads("PromptLayer/SkillDialog/Content/SkillType"), c.type) << c.skillId;
        EXPECT_EQ(Reads("PromptLayer/SkillDialog/Content/SkillDesc"), c.desc) << c.skillId;
        EXPECT_EQ(Reads("PromptLayer/SkillDialog/Content/SkillName"), Skills().SkillName(c.skillId));
    }
}

TEST_F(RoleDialogTest, EachTypeLineSaysTheCutPercentInItsColour) {
    // Rows attack types, columns armour types.
    const std::array<std::array<int, 4>, 5> percents{
        {{150, 100, 75, 75}, {150, 75, 50, 75}, {75, 75, 200, 75}, {100, 100, 100, 100}, {125, 125, 125, 100}}};
    // Goes through the 20 pairs and checks each from both sides with the same cell. Row 1, column
    // 2 is 50 and red, row 2, column 2 is 200 and green; exactly 100 is black, so both comparisons
    // are strict.
    for (int a = 0; a < 5; ++a) {
        for (int d = 0; d < 4; ++d) {
            const int p = percents[a][d];
            const std::string_view color = p < 100 ? "red" : p == 100 ? "black" : "green";
            const auto atk = AtkType{a};
            const auto def = DefType{d};
            EXPECT_EQ(AtkTypeDialogCtrl::GetAtkTypeToDefText(atk, def),
                      fmt::format("对 <color=black>{}</color> 造成 <color={}>{}%</color> 伤害", Name(def), color, p));
            EXPECT_EQ(AtkTypeDialogCtrl::GetDefTypeToAtkText(atk, def),
                      fmt::format("受到 <color=black>{}</color> <color={}>{}%</color> 的伤害", Name(atk), color, p));
        }
    }
}

TEST_F(RoleDialogTest, TheRolesIconsOpenTheirHelpCards) {
    Dialogs().RoleDialog(5);  // 普通攻击 against 重甲
    Tap("Content/Right/RoleData/Atk/Icon");
    EXPECT_EQ(Reads("PromptLayer/AtkTypeDialog/Content/Title"), "普通攻击");
    // Reading from the screen gives the text without its colour tags, whereas the helper called
    // further down returns the raw string with them. The four lines are row 0 of the percent table
    // in the test above.
    EXPECT_EQ(Reads("PromptLayer/AtkTypeDialog/Content/Desc"),
              Lines({"对 无甲 造成 150% 伤害", "对 轻甲 造成 100% 伤害", "对 重甲 造成 75% 伤害",
                     "对 神圣护甲 造成 75% 伤害"}));
    // Attack, armour and stat help share one card, so it is closed before the next icon beneath it
    // is tapped.
    Close("AtkTypeDialog");

    Tap("Content/Right/RoleData/Def/Icon");
    EXPECT_EQ(Reads("PromptLayer/AtkTypeDialog/Content/Title"), "重甲");
    Close("AtkTypeDialog");
    EXPECT_EQ(AtkTypeDialogCtrl::ShowDefTypeDesc(DefType::神圣护甲),
              Lines({"受到 <color=black>普通攻击</color> <color=red>75%</color> 的伤害",
                     "受到 <color=black>穿刺攻击</color> <color=red>75%</color> 的伤害",
                     "受到 <color=black>魔法攻击</color> <color=red>75%</color> 的伤害",
                     "受到 <color=black>混乱攻击</color> <color=black>100%</color> 的伤害",
                     "受到 <color=black>神圣攻击</color> <color=black>100%</color> 的伤害"}));

    const struct {
        std::string_view icon, title, desc;
    } helps[] = {{"Content/Right/RoleData/Lv/Icon", "等级", "当前角色的等级"},
                 {"Content/Right/RoleData/Hp/Icon", "血量", "当前角色的生命值"},
                 {"Content/Right/RoleData/AtkSpeed/Icon", "攻击速度", "当前角色的攻击速度"},
                 {"Content/Right/RoleData/AtkRange/Icon", "攻击范围", "当前角色的攻击范围"},
                 {"Content/Renkou/Image", "占用人口", "当前角色占用人口"}};
    for (const auto& c : helps) {
        Tap(c.icon);
        EXPECT_EQ(Reads("PromptLayer/AtkTypeDialog/Content/Title"), c.title);
        EXPECT_EQ(Reads("PromptLayer/AtkTypeDialog/Content/Desc"), c.desc);
        Close("AtkTypeDialog");
    }
}

TEST_F(RoleDialogTest, AnAttributeCardAddsWhatAPointGivesThisRole) {
    Dialogs().RoleDialog(*Game().player);
    Tap("Content/Left/HeroBox/Zhili");
    EXPECT_EQ(Reads("PromptLayer/AtkTypeDialog/Content/Title"), "体魄");
    EXPECT_EQ(Reads("PromptLayer/AtkTypeDialog/Content/Desc"), "影响角色血量\n当前角色每点体魄增加\n血量 + 15");
    Close("AtkTypeDialog");
    Tap("Content/Left/HeroBox/Minjie");
    // Only the start is compared, which leaves the numbers that a point gives to the role tables.
    EXPECT_THAT(Reads("PromptLayer/AtkTypeDialog/Content/Desc"),
                testing::StartsWith("影响角色防御力与攻击速度\n当前角色每点敏捷增加\n防御 + "));
    Dialogs().ShowTipo("");
    EXPECT_THAT(Reads("PromptLayer/AtkTypeDialog/Content/Desc"), testing::EndsWith("体魄增加\n"));
}

TEST_F(RoleDialogTest, TheStatsPanelListsSixLinesAndThenOnePerMergedPassive) {
    Role& ranger = Hero(7, 1);
    Dialogs().RoleDialog(ranger);
    Tap("Content/Right/ShowMore");
    // Reads the panel anew at each call, so the same lambda serves before, during and after the
    // rings.
    const auto lines = [] { return Drive::VisibleTexts(Drive::Visible(Path("MoreInfo/Content/ScrollView"))); };
    const RoleAttr attr = Roles().GetRoleAttr(ranger);
    EXPECT_EQ(Read("MoreInfo/Content/RoleName"), "游侠 Lv 1");
    const std::vector<std::string> bare = lines();
    // An assertion that ends the test, because the lines below index up to 5.
    ASSERT_GE(bare.size(), 6u);
    EXPECT_EQ(bare[0], fmt::format("血量：{}", attr.hp));
    EXPECT_EQ(bare[3], fmt::format("攻击速度：{}%", ToInt(attr.atkSpeed * 100)));
    EXPECT_EQ(bare[4], "移动速度：1.1");
    EXPECT_EQ(bare[5], fmt::format("攻击范围：{}码", ToInt(attr.atkRange * 100)));
    // What follows the six stat lines comes from the ranger's own passives. The count is taken
    // here rather than fixed, to compare with later.
    const std::size_t ownPassives = bare.size() - 6;

    ranger.shipin1 = Wear(ItemLevel::普通, 10005);
    ranger.shipin2 = Wear(ItemLevel::普通, 10005);
    Tap("MoreInfo/Content/Btn");
    Tap("Content/Right/ShowMore");
    const std::vector<std::string> worn = lines();
    EXPECT_GT(worn.size(), bare.size());
    // Counts hidden children too: the most lines the panel has needed so far.
    const std::size_t made = Part("MoreInfo/Content/ScrollView/Viewport/Content")->Children().size();

    Tap("MoreInfo/Content/Btn");
    // A fresh ranger without rings. The visible lines fall back to six and his own passives, while
    // the number of children stays as it was, so surplus lines are hidden and kept for reuse.
    Game().RemoveRole(7);
    Dialogs().RoleDialog(Hero(7, 1));
    Tap("Content/Right/ShowMore");
    EXPECT_EQ(lines().size(), 6 + ownPassives);
    EXPECT_EQ(Part("MoreInfo/Content/ScrollView/Viewport/Content")->Children().size(), made);
}

}  // namespace
}  // namespace kelvarin
