#include <fstream>

#include "battle/Battle.h"
#include "battle/units/BattleRole.h"
#include "data/Content.h"
#include "data/cities/CityManager.h"
#include "data/items/ItemManager.h"
#include "data/roles/RoleManager.h"
#include "dialogs/DialogManager.h"
#include "dialogs/EquipDialogCtrl.h"
#include "widgets/ItemItem.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

/// The hero's own blade (exclusive to 22) and a knight's blade (exclusive to class 23) join the test table's pieces.
class EquipDialogTest : public WorldTest {
protected:
    EquipDialogTest() {
        std::ofstream(assetFolder.Path() / "Datas/Csv/Item.csv", std::ios::app)
            << "10008,勇者之刃,武器,0,剑,0,,0,22\n10009,骑士之刃,武器,0,剑,0,,0,23\n";
        LoadContent();
        Begin();
    }

    static constexpr std::string_view dialog = "PromptLayer/EquipDialog/";
    static std::string Path(std::string_view part) { return fmt::format("{}{}", dialog, part); }
    static bool Shows(std::string_view part) {
        Node* node = Drive::Find(Path(part));
        return node && node->IsActiveInHierarchy();
    }

    /// A new piece put into the inventory.
    static int Take(int itemId, bool locked = false) {
        const int equipId = Items().AddEquipItem(Items().CreateEquipItem(itemId, ItemLevel::普通));
        Game().AddEquipItem(equipId);
        Game().GetEquipConllection(equipId)->isLock = locked;
        return equipId;
    }
    static std::vector<int> InventoryPieces() {
        std::vector<int> ids;
        for (const ItemCollection& entry : Game().items) ids.push_back(entry.equipId);
        return ids;
    }

    static void Open(const Role& role) {
        Dialogs().EquipDialog(role);
        Drive::Step();
    }
    /// What the item detail's use button sends, for a piece chosen in the picker of `slot`.
    static void PutOn(int slot, int equipId) {
        Events().Emit(EventText::ChangeEquip, slot);
        Events().Emit(EventText::SwitchEquip, equipId);
        Drive::Step();
    }
    static void TakeOff(int slot) {
        Events().Emit(EventText::RemoveEquip, slot);
        Drive::Step();
    }

    /// The cells that the picker shows, and how many of them hold a piece.
    static std::pair<int, int> PickerCells() {
        int cells = 0, filled = 0;
        for (const auto& child : Drive::Find(Path("EquipWindow/Content/ScrollView/Viewport/Content"))->Children()) {
            auto* cell = child->GetComponent<ItemItem>();
            if (!cell || !child->IsActive()) continue;
            ++cells;
            filled += cell->Entry() ? 1 : 0;
        }
        return {cells, filled};
    }

    static PlayerRole& Hero() { return *Game().player; }

    /// The hero's attack on the field of a fight that has just begun.
    static int AtkInAFight() {
        Battle& battle = *Game().Battle();
        const TansuoData& place = Cities().tansuoDatas[1];
        battle.BattleBegin(
            {.battleType = BattleType::探索,
             .battleEnvType = place.battleEnvType,
             .battleItemId = 1,
             .armies = Cities().CreateBattleArmies(place.battleLevel, place.tansuoItemDatas.at(0).armies)});
        // The field sorts its units at the start of a frame.
        Drive::Step();
        int atk = 0;
        for (const BattleRole* unit : battle.GetActiveRoles(Camp::我方))
            if (unit->IsPlayer()) atk = unit->Atk();
        battle.BattleEnd();
        return atk;
    }
};

TEST_F(EquipDialogTest, ThePickerLaysOutWholeRowsOfSevenWithRoomAfterTheLastPiece) {
    const struct { int pieces, cells; } cases[] = {{0, 28}, {27, 28}, {28, 35}, {30, 35}};
    Open(Hero());
    for (const auto& c : cases) {
        Game().items.clear();
        for (int i = 0; i < c.pieces; ++i) Take(10002);
        Take(10003);  // armour, which the weapon slot does not list
        Drive::Tap(Path("Content/Top/Wuqi"));
        EXPECT_EQ(PickerCells(), std::pair(c.cells, c.pieces)) << c.pieces;
        EXPECT_EQ(Reads(Path("EquipWindow/Content/Title")), "武器");
        EXPECT_EQ(Shows("EquipWindow/Content/None"), c.pieces == 0) << c.pieces;
        Drive::Tap(Path("EquipWindow/Content/CloseBtn"));
    }
}

TEST_F(EquipDialogTest, APiecePutOnLeavesTheInventoryAndTheOneItReplacesComesBackAtTheEnd) {
    const int first = Take(10002);
    const int second = Take(10006);
    const int armour = Take(10003);
    Open(Hero());
    const int bareAtk = Roles().GetRoleAttr(Hero()).atk;
    const int bareInAFight = AtkInAFight();

    PutOn(0, first);
    EXPECT_EQ(Hero().wuqi, first);
    EXPECT_EQ(InventoryPieces(), (std::vector{second, armour}));
    EXPECT_FALSE(Shows("EquipWindow"));
    EXPECT_TRUE(Shows("Content/Top/Wuqi/ItemImage"));

    PutOn(0, second);
    EXPECT_EQ(Hero().wuqi, second);
    EXPECT_EQ(InventoryPieces(), (std::vector{armour, first}));

    // 神剑 adds attack: the page shows it, and so does the next fight.
    const RoleAttr armed = Roles().GetRoleAttr(Hero());
    EXPECT_GT(armed.atk, bareAtk);
    EXPECT_THAT(Reads(Path("Content/Bottom/Atk")), HasSubstr(fmt::format("攻击力：{}", armed.atk)));
    EXPECT_EQ(AtkInAFight() - bareInAFight, armed.atk - bareAtk);

    // A piece of the wrong kind changes nothing, and leaves the picker open.
    PutOn(0, armour);
    EXPECT_EQ(Hero().wuqi, second);
    EXPECT_TRUE(Shows("EquipWindow"));
}

TEST_F(EquipDialogTest, ALockTravelsWithThePieceOnAndOff) {
    const int locked = Take(10004, true);
    Open(Hero());
    PutOn(2, locked);
    EXPECT_EQ(Hero().xiezi, locked);
    EXPECT_THAT(Game().lockEquipIds, ElementsAre(locked));
    EXPECT_TRUE(Shows("Content/Top/Xiezi/Lock"));
    EXPECT_FALSE(Shows("Content/Top/Wuqi/Lock"));

    TakeOff(2);
    EXPECT_EQ(Hero().xiezi, 0);
    EXPECT_FALSE(Shows("Content/Top/Xiezi/Lock"));
    ASSERT_NE(Game().GetEquipConllection(locked), nullptr);
    EXPECT_TRUE(Game().GetEquipConllection(locked)->isLock);
    EXPECT_THAT(Game().lockEquipIds, IsEmpty());
}

TEST_F(EquipDialogTest, ExclusivePiecesFitOnlyTheirOwner) {
    Game().AddRole(Roles().DataToRole(7));
    Role& ranger = *Game().GetRole(7);
    const struct {
        bool onHero;
        int heroClass, itemId, slot;
        std::string_view refusal;
    } cases[] = {
        {true, 22, 10008, 0, ""},
        {true, 23, 10008, 0, ""},  // the hero's own, whatever his class
        {true, 23, 10009, 0, "骑士专属装备，当前角色无法装备。"},
        {false, 22, 10008, 0, "勇者专属装备，当前角色无法装备。"},
        {false, 22, 10005, 3, ""},  // the ranger's ring
        {true, 22, 10005, 3, "游侠专属装备，当前角色无法装备。"},
    };
    for (const auto& c : cases) {
        Hero().roleId = c.heroClass;
        Role& wearer = c.onHero ? static_cast<Role&>(Hero()) : ranger;
        const int piece = Take(c.itemId);
        Open(wearer);
        PutOn(c.slot, piece);
        const int worn = wearer.*Role::slots[static_cast<size_t>(c.slot)];
        EXPECT_EQ(worn == piece, c.refusal.empty()) << c.itemId << " on " << wearer.roleId;
        EXPECT_EQ(Game().HasEquipItem(piece), !c.refusal.empty()) << c.itemId;
        if (!c.refusal.empty()) {
            EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr(c.refusal));
            Drive::Tap("PromptLayer/Dialog/Content/Btn");
        }
        wearer.*Role::slots[static_cast<size_t>(c.slot)] = 0;
    }
}

TEST_F(EquipDialogTest, AFullInventoryKeepsThePieceOnAndLosesNothing) {
    const int sword = Take(10002);
    Open(Hero());
    PutOn(0, sword);
    while (Game().HasEmptyBeibaoItem()) Take(10003);
    const auto before = InventoryPieces();

    TakeOff(0);
    EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr("仓库已满，无法卸下装备"));
    EXPECT_EQ(Hero().wuqi, sword);
    EXPECT_NE(Items().GetEquipItem(sword), nullptr);
    EXPECT_EQ(InventoryPieces(), before);
}

TEST_F(EquipDialogTest, TheNameLineSaysPlayerAndSpeedAndRangeAreWholeHundredths) {
    // 勇者 attacks once a second, 2 hundredths faster for each point of agility, and reaches 0.6; the knight starts
    // from 勇者. 1 + 3 x 0.02 comes out just below 1.06 in single precision, and the page cuts it to 105.
    const struct {
        int heroClass, minjie;
        std::string_view speed, range;
    } cases[] = {{23, 0, "攻击速度：100%", "攻击范围：80"},
                 {22, 0, "攻击速度：100%", "攻击范围：60"},
                 {22, 3, "攻击速度：105%", "攻击范围：60"}};
    for (const auto& c : cases) {
        Hero().roleId = c.heroClass;
        PlayerAttr points = Game().PlayerAttr();
        points.minjie = c.minjie;
        Game().SetPlayerAttr(points);
        Open(Hero());
        EXPECT_EQ(Reads(Path("Content/Top/Name")), "玩家") << c.heroClass;
        EXPECT_EQ(Reads(Path("Content/Bottom/AtkSpeed")), c.speed) << c.heroClass << " " << c.minjie;
        EXPECT_EQ(Reads(Path("Content/Bottom/AtkRange")), c.range) << c.heroClass;
    }

    Game().AddRole(Roles().DataToRole(7));
    Open(*Game().GetRole(7));
    EXPECT_EQ(Reads(Path("Content/Top/Name")), "游侠");
    // 2.5 of its own, and 0.5 from 鹰眼.
    EXPECT_EQ(Reads(Path("Content/Bottom/AtkRange")), "攻击范围：300");
}

TEST_F(EquipDialogTest, ATapOnAFilledSlotOpensThePickerAndALongPressTheDetail) {
    const int sword = Take(10002);
    Open(Hero());
    PutOn(0, sword);
    Drive::Tap(Path("Content/Top/Wuqi"));
    EXPECT_TRUE(Shows("EquipWindow"));
    EXPECT_EQ(Reads(Path("EquipWindow/Content/Title")), "武器");
    Drive::Press({40, 40});
    Drive::Release({40, 40});
    Drive::Step();
    EXPECT_FALSE(Shows("EquipWindow"));

    // An empty slot opens its picker whether it is tapped or held.
    Drive::Hold(Drive::Visible(Path("Content/Top/Shipin2")), 1.2f);
    EXPECT_TRUE(Shows("EquipWindow"));
    EXPECT_EQ(Reads(Path("EquipWindow/Content/Title")), "饰品2");
    EXPECT_EQ(Drive::Find("PromptLayer/EquipDialog")->GetComponent<EquipDialogCtrl>()->EquipIndex(), 4);
}

}  // namespace
}  // namespace kelvarin
