/*
 * Checks the dialog that shows one item or one piece of equipment, each on a page of its own.
 * Which buttons the page offers depends on the call that opened it and on whether the entry is
 * held, worn or locked, and several tests compare that as one line of text from Offered. The
 * others follow the buttons through: selling, locking, choosing and wearing change the inventory
 * or the money, call back, or send an event. The same dialog is opened over and over, so many
 * checks also prove that nothing from the page before is left on show.
 */
#include "data/roles/RoleManager.h"
#include "data/skills/PassiveManager.h"
#include "dialogs/ItemsTest.h"
#include "engine/ui/Image.h"
#include "framework/events/EventManager.h"

namespace kelvarin {
namespace {

class ItemDialogTest : public ItemsTest {
protected:
    static bool Open() { return Shown(itemDialog, ""); }
    static bool EquipShown(std::string_view part) { return Shown(itemDialog, fmt::format("EquipContent/{}", part)); }
    static bool ItemShown(std::string_view part) { return Shown(itemDialog, fmt::format("ItemContent/{}", part)); }
    /// The visible controls of the page that is open, among those that depend on the way in.
    static std::string Offered() {
        // Whichever page is open decides where the parts are looked for, as both use the same
        // names. The names come out in the order of the list below, so the expected texts must
        // keep to it.
        const bool equip = EquipShown("");
        std::vector<std::string_view> shown;
        for (const std::string_view part :
             {"UseBtn", "ChangeBtn", "RemoveBtn", "SelectBtn", "LockBtn", "DeleteBtn", "ItemImage/Lock"})
            if (equip ? EquipShown(part) : ItemShown(part)) shown.push_back(part);
        return fmt::format("{}: {}", equip ? "equip" : "item", fmt::join(shown, " "));
    }
    static int Money() { return Game().Resource(ResourceType::金钱); }
    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        // Hidden children are skipped, because the dialog keeps the lines it does not need at the
        // moment.
        for (const auto& line :
             Drive::Find("PromptLayer/ItemDialog/EquipContent/ScrollView/Viewport/Content")->Children())
            if (line->IsActive()) lines.push_back(line->GetComponent<Text>()->GetText());
        return lines;
    }
};

TEST_F(ItemDialogTest, EachWayInOffersItsOwnButtons) {
    AddStack(20022, 3);
    const int kept = AddPiece(10001, ItemLevel::稀有);
    // This piece is made without being put into the inventory, unlike the one before, so it can
    // stand for one that is worn.
    const int worn = MakePiece(10003, ItemLevel::高级);
    // Locked by its id. The cases below then show the mark on the picture but no button to change
    // it.
    Game().AddEquipLockIds(worn);
    const auto noChoice = [](int) {};
    // Asking for a lock button is not enough to get one: item 20023 is not held and the worn piece
    // has no entry, so neither offers it. A choice shows SelectBtn alone, even for the locked
    // piece.
    const struct {
        std::string_view name;
        std::function<void()> open;
        std::string_view offered;
    } cases[] = {
        {"item, view only", [] { Dialogs().ItemDialog(20022, false, false); }, "item: "},
        {"item, from the inventory", [] { Dialogs().ItemDialog(20022, true, true); }, "item: LockBtn DeleteBtn"},
        {"item not held, with lock", [] { Dialogs().ItemDialog(20023, true, true); }, "item: DeleteBtn"},
        {"item, to choose", [&] { Dialogs().ItemSelectDialog(20022, noChoice); }, "item: SelectBtn"},
        {"piece, view only", [&] { Dialogs().OnlyEquipItemDialog(kept, false, false); }, "equip: "},
        {"piece, from the inventory", [&] { Dialogs().OnlyEquipItemDialog(kept, true, true); },
         "equip: LockBtn DeleteBtn"},
        {"worn piece, with lock", [&] { Dialogs().OnlyEquipItemDialog(worn, false, true); }, "equip: ItemImage/Lock"},
        {"piece, to wear", [&] { Dialogs().EquipItemDialog(kept); }, "equip: UseBtn"},
        {"worn piece, to wear", [&] { Dialogs().EquipItemDialog(worn); }, "equip: UseBtn ItemImage/Lock"},
        {"worn piece, to change", [&] { Dialogs().EquipItemChangeDialog(worn, 1); },
         "equip: ChangeBtn RemoveBtn ItemImage/Lock"},
        {"piece, to choose", [&] { Dialogs().EquipSelectDialog(worn, noChoice, true); }, "equip: SelectBtn"},
        {"a record", [&] { Dialogs().OnlyEquipItemDialog(*Items().GetEquipItem(kept)); }, "equip: DeleteBtn"},
    };
    // The dialog is not closed between cases, so a button that an earlier case showed must be
    // hidden by the next.
    for (const auto& c : cases) {
        c.open();
        Drive::Step();
        EXPECT_TRUE(Open()) << c.name;
        EXPECT_EQ(Offered(), c.offered) << c.name;
    }
}

TEST_F(ItemDialogTest, ACellOpensThePageOfItsClickTypeAndItsKind) {
    const int equipId = AddPiece(10005, ItemLevel::珍贵);
    // A copy, since the push_back below may move the entries in memory.
    const ItemCollection piece = *Game().GetEquipConllection(equipId);
    const ItemCollection gem{20022, ItemType::宝石, 0, 2};
    Game().items.push_back(gem);
    // A gem cannot be worn, so the click type 装备 opens it for viewing only. For the other types
    // both kinds get matching buttons.
    const struct {
        ItemClickType clickType;
        const ItemCollection& entry;
        std::string_view offered;
    } cases[] = {
        {ItemClickType::仅查看, piece, "equip: "},
        {ItemClickType::仅查看, gem, "item: "},
        {ItemClickType::装备, piece, "equip: UseBtn"},
        {ItemClickType::装备, gem, "item: "},
        {ItemClickType::选择, piece, "equip: SelectBtn"},
        {ItemClickType::选择, gem, "item: SelectBtn"},
        {ItemClickType::可删除, piece, "equip: LockBtn DeleteBtn"},
        {ItemClickType::可删除, gem, "item: LockBtn DeleteBtn"},
    };
    for (const auto& c : cases) {
        // New for each case, so it holds the choice of this case alone.
        std::vector<int> chosen;
        Dialogs().OpenItemCell(c.entry, c.clickType, [&](int id) { chosen.push_back(id); });
        Drive::Step();
        const std::string name = fmt::format("{} {}", static_cast<int>(c.clickType), c.entry.itemId);
        EXPECT_EQ(Offered(), c.offered) << name;
        if (c.clickType != ItemClickType::选择) continue;
        Tap(itemDialog, EquipShown("") ? "EquipContent/SelectBtn" : "ItemContent/SelectBtn");
        // A piece is chosen by its equip id, anything else by its item id; the choice closes the dialog.
        EXPECT_THAT(chosen, testing::ElementsAre(c.entry.equipId > 0 ? equipId : 20022)) << name;
        EXPECT_FALSE(Open()) << name;
    }
}

TEST_F(ItemDialogTest, SellingPaysByKindAndQualityAndClosesTheDialog) {
    // Gems and certificates come to 500 for each step of quality: three gems of quality 2 bring 3
    // x 1000, a certificate of quality 3 brings 1500, and five gems of quality 0 bring nothing.
    // Four materials bring 200 each.
    const struct {
        std::string_view name;
        std::function<void()> open;
        int paid;
    } cases[] = {
        {"three gems of quality 2", [] { AddStack(20022, 3), Dialogs().ItemDialog(20022, true, true); }, 3000},
        {"a gem of quality 0", [] { AddStack(20020, 5), Dialogs().ItemDialog(20020, true, true); }, 0},
        {"four materials", [] { AddStack(5, 4), Dialogs().ItemDialog(5, true, true); }, 800},
        {"a certificate of quality 3", [] { AddStack(40024, 1), Dialogs().ItemDialog(40024, true, true); }, 1500},
        {"a 普通 piece", [] { Dialogs().OnlyEquipItemDialog(AddPiece(10003, ItemLevel::普通), true, true); }, 500},
        {"a 传说 piece, strengthened, with gems",
         [] {
             Dialogs().OnlyEquipItemDialog(AddPiece(10001, ItemLevel::传说, 5, {20025, 20045}, 20), true, true);
         },
         4000},
    };
    for (const auto& c : cases) {
        Game().items.clear();
        // From zero, the money afterwards is the price itself.
        Game().SetResource(ResourceType::金钱, 0);
        c.open();
        Drive::Step();
        Tap(itemDialog, EquipShown("") ? "EquipContent/DeleteBtn" : "ItemContent/DeleteBtn");
        // One tap sells the whole stack, not a single item of it.
        EXPECT_TRUE(Game().items.empty()) << c.name;
        EXPECT_EQ(Money(), c.paid) << c.name;
        EXPECT_FALSE(Open()) << c.name;
        EXPECT_THAT(Reads("PromptLayer/Show"), HasSubstr("出售成功")) << c.name;
        // The prompt has to be gone before the next case, which would otherwise read the old 出售成功.
        PromptGone();
    }
}

TEST_F(ItemDialogTest, ASaleSaysWhatWasSoldForHowMuchAndAFreeOneSaysNothing) {
    AddStack(20022, 3);
    AddStack(20020, 1);
    Dialogs().ItemDialog(20022, true, true);
    Tap(itemDialog, "ItemContent/DeleteBtn");
    // The line appears a little after the sale, so it is given half a second.
    Drive::Wait(0.5f);
    EXPECT_THAT(Reads("PromptLayer/TextPromptDialog"), HasSubstr("出售 血精石 获得 金钱 x 3000"));
    // Lets the first line go, since the check below wants no 出售 in the dialog at all.
    Drive::Wait(3);
    Dialogs().ItemDialog(20020, true, true);
    Tap(itemDialog, "ItemContent/DeleteBtn");
    Drive::Wait(0.5f);
    EXPECT_THAT(Reads("PromptLayer/TextPromptDialog"), testing::Not(HasSubstr("出售")));
    // The gem is gone although nothing was paid, so the missing line does not mean a missing sale.
    EXPECT_FALSE(Game().HasItem(20020));
}

TEST_F(ItemDialogTest, ALockedEntryIsNotSoldAndTheDialogStaysOpen) {
    AddStack(20022, 3, true);
    const int equipId = AddPiece(10001, ItemLevel::传说, 0, {}, 0, true);
    // The second round shows that a refusal leaves the lock on and that the dialog can be opened
    // and refused again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Dialogs().ItemDialog(20022, true, true);
        Tap(itemDialog, "ItemContent/DeleteBtn");
        EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr("物品已锁定"));
        EXPECT_TRUE(Open());
        Tap("PromptLayer/Dialog/Content/Btn", "");

        Dialogs().OnlyEquipItemDialog(equipId, true, true);
        Tap(itemDialog, "EquipContent/DeleteBtn");
        EXPECT_THAT(Reads("PromptLayer/Dialog"), HasSubstr("装备已锁定"));
        EXPECT_TRUE(Open());
        Tap("PromptLayer/Dialog/Content/Btn", "");
    }
    EXPECT_EQ(Game().ItemCount(20022), 3);
    EXPECT_TRUE(Game().GetItemConllection(20022)->isLock);
    EXPECT_TRUE(Game().EquipIsLock(equipId));
    EXPECT_EQ(Money(), 0);
}

TEST_F(ItemDialogTest, LockingFromTheInventoryTurnsTheCaptionTheMarkAndTheCell) {
    AddStack(20022, 3);
    OpenBeibao();
    TapCell(0);
    // Puts the caption, the mark in the dialog and the mark on the cell behind it into one text,
    // so a place that was not updated shows at once. The caption names what the button will do
    // next: 锁定 on an open entry, 解锁 on a locked one.
    const auto state = [] {
        return fmt::format("{} mark:{} cell:{}", ItemReads("ItemContent/LockBtn"), ItemShown("ItemImage/Lock"),
                           Drive::Find(fmt::format("{}/[0]/Lock", grid))->IsActive());
    };
    EXPECT_EQ(state(), "锁定 mark:false cell:false");
    Tap(itemDialog, "ItemContent/LockBtn");
    EXPECT_EQ(state(), "解锁 mark:true cell:true");
    EXPECT_TRUE(Game().GetItemConllection(20022)->isLock);
    Tap(itemDialog, "ItemContent/LockBtn");
    EXPECT_EQ(state(), "锁定 mark:false cell:false");
    EXPECT_FALSE(Game().GetItemConllection(20022)->isLock);
    EXPECT_TRUE(Open());
}

TEST_F(ItemDialogTest, APieceShowsItsFixedRolledAndGemLinesAndEverySocket) {
    const int equipId = AddPiece(10001, ItemLevel::普通, 3, {20025, 0, 20090}, 7);
    // A reference to the record itself, so the changes made through it are what the dialog draws
    // when it is opened again.
    EquipItem& piece = *Items().GetEquipItem(equipId);
    // Fixes the number of lines whatever the piece has rolled: two fixed, one rolled and one for
    // each of the two gems make five.
    piece.fixedPassives.resize(2);
    piece.passives.resize(1);
    ASSERT_EQ(piece.slotDatas[1].itemId, 0);
    Dialogs().OnlyEquipItemDialog(equipId, false, false);
    Drive::Step();

    const PassiveManager& passives = Passives();
    // The strengthening of 7 counts for the fixed lines alone; the rolled line and those of the
    // gems are written with 0. The empty socket in the middle adds no line.
    EXPECT_THAT(Lines(), testing::ElementsAre(passives.PassiveText(piece.fixedPassives[0], 7),
                                              passives.PassiveText(piece.fixedPassives[1], 7),
                                              passives.PassiveText(piece.passives[0], 0),
                                              passives.PassiveText(*piece.slotDatas[0].passive, 0),
                                              passives.PassiveText(*piece.slotDatas[2].passive, 0)));
    EXPECT_THAT(ItemReads("EquipContent/Name"), HasSubstr("铁剑 + 7"));
    EXPECT_EQ(ItemReads("EquipContent/ItemType"), "[武器]");

    // The frame of a gem is of the gem's own quality, not the piece's; an empty socket shows only itself.
    const std::string slots = "PromptLayer/ItemDialog/EquipContent/Slots";
    ASSERT_EQ(Drive::Find(slots)->Children().size(), 3u);
    const auto frame = [&](int slot) { return Drive::Find(fmt::format("{}/[{}]/Mask/Bg", slots, slot)); };
    // The gem here is 传说 in a piece that is 普通, so this frame is the one that tells the two
    // qualities apart.
    EXPECT_EQ(frame(0)->GetComponent<Image>()->GetSprite(), &Items().ItemLevelSprite(ItemLevel::传说));
    EXPECT_FALSE(frame(1)->IsActive());
    EXPECT_EQ(frame(2)->GetComponent<Image>()->GetSprite(), &Items().ItemLevelSprite(ItemLevel::普通));

    // A gem set later in the empty socket shows on the same widget.
    Items().Xiangqian(equipId, 20045, 1);
    Dialogs().OnlyEquipItemDialog(equipId, false, false);
    Drive::Step();
    EXPECT_TRUE(frame(1)->IsActive());
    // The third gem adds one line to the five.
    EXPECT_EQ(Lines().size(), 6u);

    // A plain piece after it leaves the other lines and the sockets hidden, not gone.
    piece.fixedPassives.resize(1);
    piece.passives.clear();
    piece.slotDatas.clear();
    Dialogs().OnlyEquipItemDialog(equipId, false, false);
    Drive::Step();
    EXPECT_EQ(Lines().size(), 1u);
    // One line is visible, but all six widgets are still there for the next piece that needs them.
    EXPECT_EQ(Drive::Find("PromptLayer/ItemDialog/EquipContent/ScrollView/Viewport/Content")->Children().size(), 6u);
    EXPECT_TRUE(EquipShown("NoSlot"));
}

TEST_F(ItemDialogTest, TheItemPageNamesTheRaceOfACertificate) {
    AddStack(40024, 1);
    Dialogs().ItemDialog(40024, false, false);
    Drive::Step();
    EXPECT_EQ(ItemReads("ItemContent/Name"), "狼人证");
    EXPECT_EQ(ItemReads("ItemContent/ItemType"), fmt::format("[转职证] [{}]", Name(Roles().GetRaceType(24))));
    // A gem opened after the certificate must not keep the race in the second pair of brackets.
    Dialogs().ItemDialog(20022, false, false);
    Drive::Step();
    EXPECT_EQ(ItemReads("ItemContent/ItemType"), "[宝石]");
}

/// Keeps the events that it hears, with their ids. The dialogs themselves tell the player, so it is no messenger.
class Heard : public Object {
public:
    void Listen(std::string_view eventName) { Events().AddListener(eventName, {this, &Heard::Hear}); }
    // Hands over the lines and leaves an empty list, so a second call would tell only what was
    // heard since.
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }

private:
    void Hear(std::string_view eventName, Payload udata) {
        // The pointer is null for an event without a number, which is then kept by its name alone.
        const int* id = udata.As<int>();
        _lines.push_back(id ? fmt::format("{} {}", eventName, *id) : std::string(eventName));
    }

    std::vector<std::string> _lines;
};

TEST_F(ItemDialogTest, WearingChangingAndTakingOffAreAnnouncedAndCloseTheDialog) {
    Heard heard;
    for (const std::string_view event : {EventText::SwitchEquip, EventText::ChangeEquip, EventText::RemoveEquip})
        heard.Listen(event);
    const int equipId = AddPiece(10005, ItemLevel::稀有);
    Dialogs().EquipItemDialog(equipId);
    Tap(itemDialog, "EquipContent/UseBtn");
    EXPECT_FALSE(Open());
    // The second argument is the number that the event carries: changing and removing tell 4 and
    // 5, while wearing tells the id of the piece.
    Dialogs().EquipItemChangeDialog(equipId, 4);
    Tap(itemDialog, "EquipContent/ChangeBtn");
    Dialogs().EquipItemChangeDialog(equipId, 5);
    Tap(itemDialog, "EquipContent/RemoveBtn");
    EXPECT_FALSE(Open());
    // An exact list in order, so an event sent twice, or one sent on opening, would fail here.
    EXPECT_THAT(heard.Take(),
                testing::ElementsAre(fmt::format("SwitchEquip {}", equipId), "ChangeEquip 4", "RemoveEquip 5"));
}

}  // namespace
}  // namespace kelvarin
