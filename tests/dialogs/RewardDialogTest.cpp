/*
 * Gives rewards through the reward manager and walks the pop-up as a player would, one part per
 * reward, pressing a part's button to reach the next. Give starts a list, Showing names the open
 * part, and Next builds the path of its button from that name, until Showing reads empty. Other
 * tests cover the growth of a part, the quality colours and the item grid under the dialog.
 */
#include "data/items/ItemManager.h"
#include "data/rewards/RewardManager.h"
#include "data/skills/SkillManager.h"
#include "dialogs/DialogManager.h"
#include "widgets/ItemItem.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

class RewardDialogTest : public WorldTest {
protected:
    RewardDialogTest() { Begin(); }

    static constexpr std::string_view parts[] = {"RoleContent", "EquipContent", "ItemContent", "NoadContent",
                                                 "SkillContent"};

    /// The part on show, or "" when the dialog is closed.
    static std::string Showing() {
        // The names of the active parts are joined, so two parts open at once would read as
        // RoleContentEquipContent and fail a comparison with a single name.
        Node* dialog = Drive::Find("PromptLayer/RewardDialog");
        if (!dialog->IsActive()) return "";
        std::string shown;
        for (const std::string_view part : parts)
            if (dialog->At(part).IsActive()) shown += part;
        return shown;
    }
    // The wait outlasts the growth of a part, so its button is tapped at full size. The path comes
    // from Showing, so a part must be open when this is called.
    static void Next() {
        Drive::Wait(0.3f);
        Drive::Tap(fmt::format("PromptLayer/RewardDialog/{}/Button", Showing()));
    }
    static void Give(const std::vector<RewardData>& rewards) {
        Rewards().GetReward(rewards, true);
        Drive::Step();
    }
    static int CellsIn(std::string_view path) {
        int cells = 0;
        for (const auto& child : Drive::Find(path)->Children())
            cells += child->IsActive() && child->GetComponent<ItemItem>() ? 1 : 0;
        return cells;
    }
};

TEST_F(RewardDialogTest, RewardsShowInTheOrderGivenAndTheLastButtonCloses) {
    const RewardManager& rewards = Rewards();
    Give({rewards.HeroRewardData(7), rewards.EquipRewardData(10001, ItemLevel::稀有),
          rewards.ItemRewardData({{5, 3}, {12, 2}}), rewards.NoAdRewardData(), rewards.SkillRewardData(101)});
    EXPECT_EQ(Showing(), "RoleContent");
    EXPECT_EQ(Reads("PromptLayer/RewardDialog/RoleContent/Text"), "游侠 加入");
    Next();
    EXPECT_EQ(Showing(), "EquipContent");
    Next();
    EXPECT_EQ(Showing(), "ItemContent");
    EXPECT_EQ(CellsIn("PromptLayer/RewardDialog/ItemContent/ItemBox/Viewport/Content"), 2);
    Next();
    EXPECT_EQ(Showing(), "NoadContent");
    Next();
    EXPECT_EQ(Showing(), "SkillContent");
    EXPECT_EQ(Reads("PromptLayer/RewardDialog/SkillContent/SkillName"), Skills().SkillName(101));
    Next();
    EXPECT_EQ(Showing(), "");
}

TEST_F(RewardDialogTest, ANewGrantReplacesTheRewardsStillWaiting) {
    const RewardManager& rewards = Rewards();
    Give({rewards.HeroRewardData(7), rewards.EquipRewardData(10001, ItemLevel::普通)});
    // Given while the hero is still on show. The piece queued behind him is dropped as well, so
    // one Next closes the dialog instead of leading to EquipContent.
    Give({rewards.SkillRewardData(101)});
    EXPECT_EQ(Showing(), "SkillContent");
    Next();
    EXPECT_EQ(Showing(), "");
}

TEST_F(RewardDialogTest, NothingGivenShowsNothingAndAnEmptyItemSetStillPopsIn) {
    Give({});
    EXPECT_EQ(Showing(), "");

    // An empty list opens nothing, but a reward that holds no items is still a reward: its part
    // opens with 0 cells and the Empty notice.
    Give({Rewards().ItemRewardData({})});
    EXPECT_EQ(Showing(), "ItemContent");
    EXPECT_EQ(CellsIn("PromptLayer/RewardDialog/ItemContent/ItemBox/Viewport/Content"), 0);
    EXPECT_TRUE(Drive::Visible("PromptLayer/RewardDialog/ItemContent/ItemBox/Empty").IsActive());
    Next();
    EXPECT_EQ(Showing(), "");
}

TEST_F(RewardDialogTest, APartGrowsFromNothingToFullSizeInAFifthOfASecond) {
    Give({Rewards().NoAdRewardData()});
    const Node& part = *Drive::Find("PromptLayer/RewardDialog/NoadContent");
    EXPECT_LT(part.scale.x, 0.1f);
    Drive::Wait(0.1f);
    // Half of the 0.2 seconds gives a scale near 0.5, give or take a few steps. The next wait
    // makes 0.25 in total, past the end, and the last one shows that the size holds.
    EXPECT_NEAR(part.scale.x, 0.5f, 0.1f);
    Drive::Wait(0.15f);
    EXPECT_EQ(part.scale, Vec2(1, 1));
    Drive::Wait(1);
    EXPECT_EQ(part.scale, Vec2(1, 1));
}

TEST_F(RewardDialogTest, APieceIsNamedInTheColourOfItsQuality) {
    const struct {
        ItemLevel level;
        std::string_view colour;
    } cases[] = {{ItemLevel::普通, "#A98D77"}, {ItemLevel::传说, "#FF9843"}};
    for (const auto& c : cases) {
        Give({Rewards().EquipRewardData(10001, c.level)});
        EXPECT_EQ(Drive::Visible("PromptLayer/RewardDialog/EquipContent/Text").Get<Text>().GetText(),
                  fmt::format("获得 <color={}>铁剑</color>", c.colour));
        Next();
    }
}

TEST_F(RewardDialogTest, TheGridBeneathGetsItsCellsBackWhenTheRewardCloses) {
    for (int i = 0; i < 3; ++i)
        Game().AddEquipItem(Items().AddEquipItem(Items().CreateEquipItem(10002, ItemLevel::普通)));
    Dialogs().EquipDialog(*Game().player);
    Drive::Step();
    Drive::Tap("PromptLayer/EquipDialog/Content/Top/Wuqi");
    const std::string picker = "PromptLayer/EquipDialog/EquipWindow/Content/ScrollView/Viewport/Content";
    // Three pieces were added, yet 28 cells are counted, so the count alone does not tell that the
    // pieces are back. The last line therefore asks the first cell for its entry.
    EXPECT_EQ(CellsIn(picker), 28);

    Give({Rewards().ItemRewardData({{5, 3}})});
    EXPECT_EQ(CellsIn(picker), 0);
    // The reward lies beneath the equipment dialog, so its button is pressed through the bus.
    Events().Emit(EventText::RewardHide);
    Drive::Step();
    EXPECT_EQ(Showing(), "");
    EXPECT_EQ(CellsIn(picker), 28);
    EXPECT_TRUE(Drive::Find(picker)->Children().front()->Get<ItemItem>().Entry().has_value());
}

}  // namespace
}  // namespace kelvarin
