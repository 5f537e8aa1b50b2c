/*
 * Brings each dialog into a chosen state from code, lets a frame pass, and saves a picture of it,
 * in most cases after checking that the texts fit. The steps within a test build on each other, so
 * the full state is laid over the empty one and the order of the pictures matters.
 */
#include "data/items/ItemManager.h"
#include "data/rewards/RewardManager.h"
#include "data/roles/RoleManager.h"
#include "dialogs/DialogManager.h"
#include "support/Shots.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

/// The equipment, reward and roster dialogs drawn empty and at their fullest: each test leaves pictures in
/// shots/dialogs beside the executable, for the eye, and checks that every text fits.
class DialogShotsTest : public WorldTest {
protected:
    DialogShotsTest() { Begin(); }

    static void Shoot(const std::string& name) { Shots::Save("dialogs", name, 0.3f); }
    /// A 传说 piece strengthened to the top.
    static int Legend(int itemId) {
        // The piece is changed while it is still a local copy and then moved into the item
        // manager, which returns its id. It is not in the inventory yet: a caller either puts the
        // id into a slot or passes it to Game().AddEquipItem.
        EquipItem piece = Items().CreateEquipItem(itemId, ItemLevel::传说);
        piece.qianghuaLevel = 20;
        return Items().AddEquipItem(std::move(piece));
    }
};

TEST_F(DialogShotsTest, TheEquipmentDialog) {
    Dialogs().EquipDialog(*Game().player);
    Drive::Step();
    Shots::ExpectFits("PromptLayer/EquipDialog");
    Shoot("equip-empty");

    PlayerRole& hero = *Game().player;
    // Runs parallel to Role::slots, so it needs an entry for each slot: slot 0 gets 10006.
    const int pieces[] = {10006, 10003, 10004, 10001, 10001, 10001};
    for (std::size_t slot = 0; slot < Role::slots.size(); ++slot) hero.*Role::slots[slot] = Legend(pieces[slot]);
    Game().AddEquipLockIds(hero.wuqi);
    // Nine digits, to try the width of the text.
    Game().hunshi = 999999999;
    // More pieces than the 28 cells that an empty picker lays out, so its list has to grow.
    for (int i = 0; i < 40; ++i) Game().AddEquipItem(Legend(10002));
    Dialogs().EquipDialog(hero);
    Drive::Step();
    Shots::ExpectFits("PromptLayer/EquipDialog");
    Shoot("equip-full");

    // The number sent with the event is the slot whose picker opens.
    Events().Emit(EventText::ChangeEquip, 0);
    Drive::Step();
    Shots::ExpectFits("PromptLayer/EquipDialog/EquipWindow");
    Shoot("equip-picker");
    // With the inventory cleared, the picker of slot 1 has nothing to list.
    Game().items.clear();
    Events().Emit(EventText::ChangeEquip, 1);
    Drive::Step();
    Shoot("equip-picker-empty");
}

TEST_F(DialogShotsTest, TheRewardParts) {
    std::vector<ItemContainer> many;
    for (const int itemId : {5, 12, 13, 20000, 20001, 20002, 20003, 20004, 20005, 20010, 20011, 20012})
        many.push_back({itemId, 123456});
    const RewardManager& rewards = Rewards();
    Rewards().GetReward(
        {rewards.HeroRewardData(30), rewards.EquipRewardData(10006, ItemLevel::传说), rewards.ItemRewardData(many),
         rewards.NoAdRewardData(), rewards.SkillRewardData(101), rewards.ItemRewardData({})},
        true);
    // These names label the pictures and must stay in the order of the rewards passed above, the
    // last being an item reward without items.
    for (const std::string_view part : {"hero", "equip", "items", "noad", "skill", "items-empty"}) {
        Drive::Step();
        Shots::ExpectFits("PromptLayer/RewardDialog");
        Shoot(fmt::format("reward-{}", part));
        // Hiding one part brings up the next, so each turn of the loop draws a different one.
        Events().Emit(EventText::RewardHide);
    }
}

TEST_F(DialogShotsTest, TheRoster) {
    Dialogs().ShowArmy();
    Drive::Step();
    Shots::ExpectFits("PromptLayer/ZhengbeiDialog");
    Shoot("roster-alone");

    Game().AddRole(Roles().DataToRole(7));
    Game().AddRole(Roles().DataToRole(30));
    // The flags are set on the roles held by the game, looked up by id, so both must have been
    // added first.
    Game().GetRole(30)->isDie = true;
    Game().GetRole(7)->isXiuxi = true;
    // Role 5 joins 999 times and role 6 once, which puts a crowd and a single fighter in the same
    // picture.
    for (int i = 0; i < 999; ++i) Game().AddRole(5);
    Game().AddRole(6);
    // Shown again so that the dialog is drawn from the changed roster.
    Dialogs().ShowArmy();
    Drive::Step();
    Shots::ExpectFits("PromptLayer/ZhengbeiDialog");
    Shoot("roster-full");
}

}  // namespace
}  // namespace kelvarin
