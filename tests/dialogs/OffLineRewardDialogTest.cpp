/*
 * Feeds offers to the two overloads of OffLineReward and compares the panel texts and the player's
 * holdings before and after a claim. Offer fills the resource panel and Battles the battle panel,
 * both under one dialog root. An offer that is not claimed stays pending and the next one is added
 * to it, so a test that wants a fresh panel has to tap the claim button first. Resources reads the
 * holdings in one fixed order that the expected vectors share.
 */
#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "dialogs/DialogManager.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

/// The offline income dialog over a new game, opened as the main scene and nothing else opens it.
class OffLineRewardDialogTest : public WorldTest {
protected:
    OffLineRewardDialogTest() {
        Begin();
        GameManager& game = Game();
        // Gathering in play would add to what a claim adds.
        game.jinqianPre = game.mucaiPre = game.liangshiPre = game.tiekuangPre = 0;
        // Starting from zero lets a test read the holdings after a claim as the claimed amounts
        // themselves.
        for (const ResourceType type : ResourceConsume::types) game.SetResource(type, 0);
    }

    static constexpr std::string_view resource = "PromptLayer/OffLineRewardDialog/ResourceContent";
    static constexpr std::string_view battle = "PromptLayer/OffLineRewardDialog/BattleContent";

    static void Offer(const ResourceConsume& offer, int seconds) {
        Dialogs().OffLineReward(offer, seconds);
        Drive::Step();
    }
    static void Battles(const ResourceConsume& consume, const std::vector<OffLineExperience>& experiences,
                        int seconds) {
        Dialogs().OffLineReward(consume, experiences, seconds);
        Drive::Step();
    }
    // Asks for activity in the whole hierarchy, so a panel or note under a closed dialog counts as
    // closed too. Without an argument it asks about the dialog root.
    static bool Open(std::string_view path = "PromptLayer/OffLineRewardDialog") {
        return Drive::Find(path)->IsActiveInHierarchy();
    }
    /// The rows that show, as "name count".
    static std::string Rows() {
        // Rows that earned nothing are inactive nodes and are left out, so the result also shows
        // which resources were hidden.
        std::vector<std::string> rows;
        for (const auto& row : Drive::Find(fmt::format("{}/Content", resource))->Children())
            if (row->IsActive()) rows.push_back(Reads(fmt::format("{}/Content/{}", resource, row->name)));
        return fmt::format("{}", fmt::join(rows, "; "));
    }
    // The order is jinqian, mucai, liangshi, tiekuang, hunshi; the before and after lists of the
    // tests rely on it.
    static std::vector<int> Resources() {
        const GameManager& game = Game();
        return {game.jinqian, game.mucai, game.liangshi, game.tiekuang, game.hunshi};
    }
};

// From 10000 on, amounts are written in units of w: 25000 reads 2.5w and 9999 stays plain. The
// decimals are cut, not rounded, so 999999999 reads 99999.9w instead of 100000w. The note on the
// limit starts after 8 hours: 28800 seconds has none, 28801 has one. 3725 seconds is 3600 + 2 * 60
// + 5, hence 1小时2分钟5秒.
TEST_F(OffLineRewardDialogTest, TheResourcePanelTellsTheTimeAwayAndShowsOnlyWhatWasEarned) {
    const struct {
        ResourceConsume offer;
        int seconds;
        std::string desc, rows;
    } cases[] = {
        {{.jinqian = 3456, .mucai = 25000}, 7200, "离线时间：2小时", "金钱 | x 3456; 木材 | x 2.5w"},
        {{.jinqian = 999999999, .mucai = 1, .liangshi = 10000, .tiekuang = 9999},
         72000,
         "离线时间：20小时\n（已达上限8小时）",
         "金钱 | x 99999.9w; 木材 | x 1; 粮食 | x 1w; 铁矿 | x 9999"},
        {{.tiekuang = 5}, 28800, "离线时间：8小时", "铁矿 | x 5"},
        {{.tiekuang = 5}, 28801, "离线时间：8小时1秒\n（已达上限8小时）", "铁矿 | x 5"},
        {{.jinqian = 7, .liangshi = -40}, 3725, "离线时间：1小时2分钟5秒", "金钱 | x 7"},
    };
    for (const auto& c : cases) {
        Offer(c.offer, c.seconds);
        EXPECT_EQ(Reads(fmt::format("{}/Desc", resource)), c.desc) << c.seconds;
        EXPECT_EQ(Rows(), c.rows) << c.seconds;
        EXPECT_FALSE(Open(fmt::format("{}/Empty", resource))) << c.seconds;
        // Claims the offer so that the next case does not have it added to its own amounts.
        Drive::Tap(fmt::format("{}/Button", resource));
    }

    // Only upkeep: no row shows, and the panel says why.
    Offer({.liangshi = -40}, 600);
    EXPECT_EQ(Rows(), "");
    EXPECT_EQ(Reads(fmt::format("{}/Empty", resource)), "离线期间的消耗多于产出，没有收获");
}

// The second case reaches both ends: 999999990 + 25 stops at 999999999, and 5 - 9 stops at 0. A
// negative amount within the holdings is simply taken off, 10 - 4 = 6.
TEST_F(OffLineRewardDialogTest, AClaimAddsTheOfferWithinTheLimitsOnceAndCloses) {
    const struct {
        std::vector<int> before;
        ResourceConsume offer;
        std::vector<int> after;
    } cases[] = {
        {{0, 0, 0, 0, 0}, {.jinqian = 25000, .mucai = 3}, {25000, 3, 0, 0, 0}},
        {{999999990, 5, 10, 0, 999999990},
         {.jinqian = 25, .mucai = -9, .liangshi = -4, .tiekuang = 8, .hunshi = 50},
         {999999999, 0, 6, 8, 999999999}},
    };
    for (const auto& c : cases) {
        GameManager& game = Game();
        game.jinqian = c.before[0];
        game.mucai = c.before[1];
        game.liangshi = c.before[2];
        game.tiekuang = c.before[3];
        game.hunshi = c.before[4];
        Offer(c.offer, 7200);
        // Showing the offer may not change the holdings; only the button does.
        EXPECT_EQ(Resources(), c.before) << "before the claim";
        Drive::Wait(0.3f);
        // Two quick taps must pay once. In the first case a second payment would leave 50000
        // jinqian instead of 25000.
        Drive::DoubleTap(fmt::format("{}/Button", resource));
        EXPECT_EQ(Resources(), c.after);
        EXPECT_FALSE(Open());
    }
}

// Neither time passes the 8 hours alone, but 3600 + 28000 = 31600 seconds does, which is 28800 +
// 46 * 60 + 40. The amounts add up by resource, 100 + 50 = 150.
TEST_F(OffLineRewardDialogTest, ASecondOfferBeforeTheClaimIsAddedAndTheNoteFollowsTheWholeTime) {
    Offer({.jinqian = 100}, 3600);
    Offer({.jinqian = 50, .mucai = 7}, 28000);
    EXPECT_EQ(Rows(), "金钱 | x 150; 木材 | x 7");
    EXPECT_EQ(Reads(fmt::format("{}/Desc", resource)), "离线时间：8小时46分钟40秒\n（已达上限8小时）");
    Drive::Tap(fmt::format("{}/Button", resource));
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(Resources(), (std::vector{150, 7, 0, 0, 0}));

    // Once claimed, the next offer starts afresh.
    Offer({.liangshi = 9}, 60);
    EXPECT_EQ(Rows(), "粮食 | x 9");
    EXPECT_EQ(Reads(fmt::format("{}/Desc", resource)), "离线时间：1分钟");
    Drive::Tap(fmt::format("{}/Button", resource));
    // The holdings grow by the 9 alone; the 150 and 7 paid before are not paid again.
    EXPECT_EQ(Resources(), (std::vector{150, 7, 9, 0, 0}));
}

// The costs line has three entries, jinqian, liangshi and hunshi, so the 77 mucai passed in appear
// nowhere. A cost gets a minus sign, but zero reads as a plain 0. Experience has two decimals,
// 1234.567 becoming 1234.57.
TEST_F(OffLineRewardDialogTest, TheBattlePanelShowsTheCostsAsTakenAndTheExperienceOfEachRole) {
    Battles({.jinqian = 25000, .mucai = 77, .liangshi = 1200, .hunshi = 0},
            {{5, 12.5f, RoleType::部队}, {7, 3, RoleType::英雄}, {22, 1234.567f, RoleType::玩家}}, 36000);
    EXPECT_EQ(Reads(fmt::format("{}/Resource", battle)), "-2.5w | -1200 | 0");
    EXPECT_EQ(Reads(fmt::format("{}/Desc", battle)), "离线时间：10小时\n（已达上限8小时）");
    EXPECT_EQ(Reads(fmt::format("{}/ScrollView/Viewport/Content", battle)), "+ 12.50 | + 3.00 | + 1234.57");
    // The third row has to use the very sprite object of role 22, so addresses are compared.
    EXPECT_EQ(Drive::Visible(fmt::format("{}/ScrollView/Viewport/Content/[2]/Image", battle)).Get<Image>().GetSprite(),
              &Roles().GetUISprite(22));
    EXPECT_FALSE(Open(fmt::format("{}/ScrollView/Empty", battle)));

    // A shorter list hides the rows that it does not need.
    Battles({}, {{6, 1, RoleType::部队}}, 60);
    EXPECT_EQ(Reads(fmt::format("{}/Resource", battle)), "0 | 0 | 0");
    EXPECT_EQ(Reads(fmt::format("{}/ScrollView/Viewport/Content", battle)), "+ 1.00");
    Battles({}, {}, 60);
    EXPECT_EQ(Reads(fmt::format("{}/ScrollView/Viewport/Content", battle)), "");
    EXPECT_TRUE(Open(fmt::format("{}/ScrollView/Empty", battle)));
}

TEST_F(OffLineRewardDialogTest, TheBattleClaimGivesEachKindItsExperienceTakesTheCostsOnceAndClosesAll) {
    GameManager& game = Game();
    game.jinqian = 1000;
    game.liangshi = 50;
    game.hunshi = 3;
    // Experience is checked as a gain over these starting values, so the test does not depend on
    // what a new game gives. Role 22 is read through the player's getter, 5 and 7 through the
    // other one.
    const float hero = game.GetPlayerExperience(22);
    const float troop = game.GetAmryExperience(5);
    const float knight = game.GetAmryExperience(7);
    Offer({.jinqian = 10}, 600);
    // The last two entries name role 5 again with 1000 each under other role types. The checks
    // below expect only the first entry's 40 to reach it.
    Battles({.jinqian = 400, .mucai = 9, .liangshi = 80, .hunshi = 5},
            {{5, 40, RoleType::部队},
             {7, 30, RoleType::英雄},
             {22, 20, RoleType::玩家},
             {5, 1000, RoleType::后勤},
             {5, 1000, RoleType::部队与后勤}},
            600);
    Drive::Wait(0.3f);
    // A second tap that counted would take jinqian from 1000 to 200 instead of 600 and double the
    // experience.
    Drive::DoubleTap(fmt::format("{}/Button", battle));

    EXPECT_FLOAT_EQ(game.GetAmryExperience(5), troop + 40);
    EXPECT_FLOAT_EQ(game.GetAmryExperience(7), knight + 30);
    EXPECT_FLOAT_EQ(game.GetPlayerExperience(22), hero + 20);
    // Wood is not among the costs, and what there is not enough of goes down to nothing.
    EXPECT_EQ(Resources(), (std::vector{600, 0, 0, 0, 0}));
    // The whole dialog goes, with the resource offer still unclaimed in it.
    EXPECT_FALSE(Open());
    // The 10 from before the battle claim is still pending, so this 5 brings the row to 15.
    Offer({.jinqian = 5}, 600);
    EXPECT_EQ(Rows(), "金钱 | x 15");
}

}  // namespace
}  // namespace kelvarin
