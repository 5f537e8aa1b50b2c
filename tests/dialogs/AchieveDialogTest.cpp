#include <nlohmann/json.hpp>

#include "data/rewards/AchieveManager.h"
#include "dialogs/DialogManager.h"
#include "engine/core/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "save/SaveManager.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

constexpr std::string_view dialog = "PromptLayer/AchieveDialog/Content/";
constexpr std::string_view list = "PromptLayer/AchieveDialog/Content/ScrollView/Viewport/Content";

/// A new game over the test tables, whose record of achievements starts empty. Of the table, 富翁 (2) is hidden and
/// 白捡 (21) pays no soul stones.
class AchieveDialogTest : public WorldTest {
protected:
    AchieveDialogTest() {
        Begin();
        Game().achieves.clear();
        Game().hunshi = 100;
    }

    static void Open() {
        Dialogs().AchieveShow();
        Drive::Step();
    }
    static void Tab(int index) { Drive::Tap(fmt::format("{}Nav{}", dialog, index)); }
    static std::string Row(int i) { return fmt::format("{}/[{}]", list, i); }

    /// Each visible row as its name and what its right side shows: the claim, "已领取" or "未达成".
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const auto& row : Drive::Find(list)->Children()) {
            if (!row->IsActive()) continue;
            const auto name = Drive::VisibleTexts(row->At("Name"));
            std::string side = "未达成";
            if (row->At("GetText").IsActive()) side = "已领取";
            if (row->At("Button").IsActive()) side = Drive::VisibleTexts(row->At("Button")).front();
            rows.push_back(fmt::format("{} {}", name.front(), side));
        }
        return rows;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const std::string& row : Rows()) names.push_back(row.substr(0, row.find(' ')));
        return names;
    }
    /// Which of the three tabs have the chosen look.
    static std::vector<bool> Chosen() {
        std::vector<bool> chosen;
        for (int tab = 1; tab <= 3; ++tab)
            chosen.push_back(Drive::Find(fmt::format("{}Nav{}", dialog, tab))->Get<Image>().color.a == 1);
        return chosen;
    }
    static bool EmptyNoteShown() {
        return Drive::Find(fmt::format("{}ScrollView/Empty", dialog))->IsActiveInHierarchy();
    }
    static bool RewardShown() { return Drive::Find("PromptLayer/RewardDialog")->IsActiveInHierarchy(); }
    static void CloseReward() {
        Drive::Wait(0.3f);
        Drive::Tap("PromptLayer/RewardDialog/ItemContent/Button");
    }
    /// The record as the save file holds it.
    static nlohmann::json SavedRecord() {
        return nlohmann::json::parse(*Files::Read(Saves().FileName())).at("achieves");
    }
    /// Reaches achievements as the rules do, in this order.
    static void Reach(std::initializer_list<int> achieveIds) {
        for (const int achieveId : achieveIds) Achieves().TouchAchieve(achieveId);
    }
};

TEST_F(AchieveDialogTest, WithNothingReachedOnlyTheOpenTabListsAndLeavesTheHiddenOut) {
    Open();
    EXPECT_THAT(Chosen(), ElementsAre(true, false, false));
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_EQ(Reads(fmt::format("{}ScrollView/Empty", dialog)), "还没有达成任何成就\n去建设、探索和挑战吧");
    Tab(2);
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_EQ(Reads(fmt::format("{}ScrollView/Empty", dialog)), "没有等待领取的奖励");
    Tab(3);
    EXPECT_FALSE(EmptyNoteShown());
    // Table order; 富翁 is hidden, and 未知 of a kind that the game does not know is listed like any other.
    EXPECT_THAT(Names(), ElementsAre("小康", "矿主", "老兵", "成长", "寻宝", "伙伴", "博学", "轮回", "改行", "铁匠",
                                     "珠宝匠", "神兵", "屠狼", "斗士", "远行", "旅人", "杀手", "常客", "未知", "白捡"));
    EXPECT_THAT(Rows().front(), "小康 未达成");
    EXPECT_EQ(Reads(Row(0)), "小康 | 金钱 达到 1000 | 未达成");
}

TEST_F(AchieveDialogTest, EachTabListsItsOwnInTheOrderOfTheRecord) {
    // Reached as the rules report them: the hidden 富翁 and 小康 in one step, then 矿主; 小康 is claimed.
    Game().GetResource({.jinqian = 6000});
    Reach({3});
    Game().SetAchieve(1, true);
    const struct {
        int tab;
        std::vector<std::string> rows;
    } cases[] = {
        {1, {"小康 已领取", "富翁 + 20", "矿主 + 10"}},
        {2, {"富翁 + 20", "矿主 + 10"}},
        {3, {"老兵 未达成", "成长 未达成", "寻宝 未达成"}},
    };
    Open();
    for (const auto& c : cases) {
        Tab(c.tab);
        std::vector<std::string> rows = Rows();
        if (c.tab == 3) rows.resize(3);
        EXPECT_EQ(rows, c.rows) << c.tab;
        EXPECT_EQ(Chosen()[static_cast<size_t>(c.tab - 1)], true) << c.tab;
    }
    Tab(3);
    EXPECT_THAT(Names(), testing::Not(testing::Contains("富翁")));
    EXPECT_THAT(Names(), testing::Not(testing::Contains("小康")));
}

TEST_F(AchieveDialogTest, AClaimOnTheSecondTabPaysShowsTheStonesSavesAndLeavesTheList) {
    Reach({3, 1});
    Open();
    Tab(2);
    EXPECT_THAT(Rows(), ElementsAre("矿主 + 10", "小康 + 10"));
    Drive::Tap(Row(1) + "/Button");
    EXPECT_EQ(Game().hunshi, 110);
    EXPECT_THAT(Game().achieves, ElementsAre(std::pair(3, false), std::pair(1, true)));
    EXPECT_TRUE(RewardShown());
    EXPECT_EQ(Reads("PromptLayer/RewardDialog/ItemContent/ItemBox"), "10");
    EXPECT_EQ(SavedRecord().dump(), R"([{"key":3,"value":false},{"key":1,"value":true}])");
    CloseReward();
    EXPECT_THAT(Rows(), ElementsAre("矿主 + 10"));
    EXPECT_THAT(Chosen(), ElementsAre(false, true, false));
}

TEST_F(AchieveDialogTest, AClaimOnTheFirstTabTurnsTheButtonIntoTheClaimedNote) {
    Reach({3, 1});
    Open();
    Drive::Tap(Row(0) + "/Button");
    CloseReward();
    EXPECT_THAT(Rows(), ElementsAre("矿主 已领取", "小康 + 10"));
    EXPECT_THAT(Chosen(), ElementsAre(true, false, false));
    EXPECT_EQ(Game().hunshi, 110);
}

TEST_F(AchieveDialogTest, AnAchievementWithoutStonesIsStillClaimedAndShownAsAReward) {
    Reach({21});
    Open();
    EXPECT_THAT(Rows(), ElementsAre("白捡 + 0"));
    Drive::Tap(Row(0) + "/Button");
    EXPECT_TRUE(RewardShown());
    EXPECT_EQ(Game().hunshi, 100);
    EXPECT_EQ(Game().achieves.at(21), true);
    CloseReward();
    EXPECT_THAT(Rows(), ElementsAre("白捡 已领取"));
}

TEST_F(AchieveDialogTest, ASecondTapPaysNothingMore) {
    Reach({3, 1, 4});
    Open();
    Tab(2);
    // A finger that bounces: the reward that the first tap opened takes the second.
    Drive::DoubleTap(Row(0) + "/Button");
    EXPECT_EQ(Game().hunshi, 110);
    CloseReward();

    // Two clicks that both reach the button in one frame: the row now shows 老兵, which the second must not claim.
    EXPECT_THAT(Rows(), ElementsAre("小康 + 10", "老兵 + 10"));
    const Button& claim = Drive::Visible(Row(0) + "/Button").Get<Button>();
    claim.onClick.Emit();
    claim.onClick.Emit();
    Drive::Step();
    EXPECT_EQ(Game().hunshi, 120);
    EXPECT_THAT(Game().achieves, ElementsAre(std::pair(3, true), std::pair(1, true), std::pair(4, false)));
    CloseReward();

    // A claim for one that was claimed, or that is not reached, changes nothing and shows nothing.
    for (const int achieveId : {3, 5, 777}) Events().Emit(EventText::AchieveItemClick, achieveId);
    Drive::Step();
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(Game().hunshi, 120);
    EXPECT_EQ(Game().achieves.size(), 3u);
}

TEST_F(AchieveDialogTest, ItOpensOnTheFirstTabWhereverItWasClosed) {
    Reach({1});
    Open();
    Tab(3);
    Drive::Tap(fmt::format("{}CloseBtn", dialog));
    EXPECT_FALSE(Drive::Find("PromptLayer/AchieveDialog")->IsActive());
    Open();
    EXPECT_THAT(Chosen(), ElementsAre(true, false, false));
    EXPECT_THAT(Rows(), ElementsAre("小康 + 10"));
}

TEST_F(AchieveDialogTest, TheButtonsOfTheMapAndTheCityOpenItAndClearTheirRedMarks) {
    const struct {
        std::string_view button, mark;
    } cases[] = {{"GameLayer/MapCanvas/Main/Box/成就", "GameLayer/MapCanvas/Main/Box/成就/Icon"},
                 {"WindowLayer/City/Content/MenuBox/成就", "WindowLayer/City/Content/MenuBox/成就/Icon"}};
    int achieveId = 1;
    for (const auto& c : cases) {
        if (c.button.starts_with("Window")) EnterCity(1);
        Reach({achieveId++});
        Drive::Step();
        EXPECT_TRUE(Drive::Find(c.mark)->IsActiveInHierarchy()) << c.button;
        Drive::Tap(c.button);
        EXPECT_TRUE(Drive::Find("PromptLayer/AchieveDialog")->IsActiveInHierarchy()) << c.button;
        EXPECT_FALSE(Drive::Find(c.mark)->IsActive()) << c.button;
        Drive::Tap(fmt::format("{}CloseBtn", dialog));
    }
}

}  // namespace
}  // namespace kelvarin
