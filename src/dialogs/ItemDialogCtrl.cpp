/*
 * Shows one item or one piece of equipment on two pages that share a dialog, where opening one
 * page hides the other. Each way in stores the id, lets a page filler draw the contents, and only
 * then switches on the buttons and lock mark that suit the caller. The stored id, slot index and
 * callback are what the button handlers read later, so they describe the last thing opened.
 * Locking and selling go straight to the game data, while wearing, changing and taking off are
 * sent as events and choosing calls the stored callback.
 */
#include "dialogs/ItemDialogCtrl.h"

#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "data/skills/PassiveManager.h"
#include "dialogs/DialogManager.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

// A pooled row starts hidden and becomes visible when Show gives it a line.
void ItemAttrItem::Init() {
    _text = &Get<Text>();
    Hide();
}

void ItemAttrItem::Show(std::string_view line) {
    _text->SetText(line);
    GetNode().SetActive(true);
}

void ItemDialogCtrl::Init() {
    UICtrl::Init();
    _items.Bind(ViewNode("EquipContent/ScrollView/Viewport/Content"), "Prefabs/UI/Pendant/ItemAttrItem");
    _slots.Bind(ViewNode("EquipContent/Slots"), "Prefabs/UI/Pendant/Slot");

    // The nodes are looked up once and kept. The ways in dereference these pointers unchecked, so
    // Init must have run before any of them.
    _equipWindow = &ViewNode("EquipContent");
    _itemWindow = &ViewNode("ItemContent");
    _equipItemBg = &Get<Image>("EquipContent/ItemImage");
    _equipImage = &Get<Image>("EquipContent/ItemImage/Image");
    _equipName = &Get<Text>("EquipContent/Name");
    _equipItemType = &Get<Text>("EquipContent/ItemType");
    _equipDesc = &Get<Text>("EquipContent/Desc");
    _equipBtn = &ViewNode("EquipContent/UseBtn");
    _changeBtn = &ViewNode("EquipContent/ChangeBtn");
    _removeBtn = &ViewNode("EquipContent/RemoveBtn");
    _equipSelectBtn = &ViewNode("EquipContent/SelectBtn");
    _equipImageLock = &ViewNode("EquipContent/ItemImage/Lock");
    // Despite its name this is the lock button itself; the caption is its child "Text", which is
    // fetched when the lock is drawn.
    _equipLockText = &ViewNode("EquipContent/LockBtn");
    _equipDeleteBtn = &ViewNode("EquipContent/DeleteBtn");
    _noSlot = &ViewNode("EquipContent/NoSlot");
    _itemBg = &Get<Image>("ItemContent/ItemImage");
    _itemImage = &Get<Image>("ItemContent/ItemImage/Image");
    _itemName = &Get<Text>("ItemContent/Name");
    _itemType = &Get<Text>("ItemContent/ItemType");
    _itemDesc = &Get<Text>("ItemContent/Desc");
    _itemSelectBtn = &ViewNode("ItemContent/SelectBtn");
    _itemImageLock = &ViewNode("ItemContent/ItemImage/Lock");
    _itemLockText = &ViewNode("ItemContent/LockBtn");
    _itemDeleteBtn = &ViewNode("ItemContent/DeleteBtn");

    // Three nodes close the dialog without doing anything else; the stored id and callback stay
    // until the next opening replaces them.
    for (const std::string_view close : {"Image", "EquipContent/CloseBtn", "ItemContent/CloseBtn"})
        AddButtonListener(close, &ItemDialogCtrl::Hide);
    AddButtonListener("EquipContent/UseBtn", &ItemDialogCtrl::EquipClick);
    AddButtonListener("EquipContent/ChangeBtn", &ItemDialogCtrl::ChangeClick);
    AddButtonListener("EquipContent/RemoveBtn", &ItemDialogCtrl::RemoveClick);
    AddButtonListener("ItemContent/SelectBtn", &ItemDialogCtrl::ItemSelectClick);
    AddButtonListener("EquipContent/SelectBtn", &ItemDialogCtrl::EquipSelectClick);
    AddButtonListener("ItemContent/DeleteBtn", &ItemDialogCtrl::DeleteItem);
    AddButtonListener("EquipContent/DeleteBtn", &ItemDialogCtrl::DeleteEquip);
    AddButtonListener("ItemContent/LockBtn", &ItemDialogCtrl::LockItemClick);
    AddButtonListener("EquipContent/LockBtn", &ItemDialogCtrl::LockEquipClick);
    Hide();
}

// The ways in

void ItemDialogCtrl::Show(int itemId, bool ableDelete, bool ableLock) {
    // The id has to be stored before the page is filled, because ShowItemDialog takes no argument
    // and reads it from here.
    _itemId = itemId;
    ShowItemDialog();
    // ShowItemDialog resets only the select button, so each way in must set the delete button, the
    // lock button and the lock mark itself, or they would keep the state of the previous opening.
    _itemDeleteBtn->SetActive(ableDelete);
    // Without `ableLock` the entry stays null, which hides both button and mark in the same way as
    // an item that the inventory does not hold.
    const ItemCollection* entry = ableLock ? Game().GetItemConllection(itemId) : nullptr;
    _itemLockText->SetActive(entry != nullptr);
    ShowLock(*_itemImageLock, &_itemLockText->Get<Text>("Text"), entry && entry->isLock);
    Show();
}

// Opens the item page for choosing: selling and locking are switched off, and the callback is kept
// until ItemSelectClick hands it the id.
void ItemDialogCtrl::ItemShowCallBack(int itemId, SelectItemCallBack callBack) {
    _itemId = itemId;
    _selectItemCallBack = std::move(callBack);
    ShowItemDialog();
    _itemSelectBtn->SetActive(true);
    _itemDeleteBtn->SetActive(false);
    _itemLockText->SetActive(false);
    _itemImageLock->SetActive(false);
    Show();
}

void ItemDialogCtrl::OnlyShowEquip(int equipId, bool ableDelete, bool ableLock) {
    _equipId = equipId;
    ShowEquipDialog();
    // Buttons are switched on after the page is filled, since the filler ends by hiding all of
    // them.
    _equipDeleteBtn->SetActive(ableDelete);
    if (ableLock) {
        const ItemCollection* entry = Game().GetEquipConllection(equipId);
        _equipLockText->SetActive(entry != nullptr);
        // A piece without an inventory entry gets no lock button, but its mark still follows the
        // lock state that is kept for worn equipment.
        ShowLock(*_equipImageLock, &_equipLockText->Get<Text>("Text"),
                 entry ? entry->isLock : Game().EquippedIsLock(equipId));
    }
    Show();
}

void ItemDialogCtrl::OnlyShowEquip(const EquipItem& equipItem) {
    // Clears the id of the piece shown before, so that no handler can act on that one while a
    // record is on the page.
    _equipId = 0;
    std::string name = Items().ItemName(equipItem.itemId);
    // A level of 3 appends " + 3" in grey to the name, and level 0 leaves the name bare.
    if (equipItem.qianghuaLevel > 0) name += fmt::format("<color=#3F3F3F> + {}</color>", equipItem.qianghuaLevel);
    ShowEquipDialog(equipItem, name);
    // The pictures come from the level and item id in the record, because the lookups that
    // ShowEquipDialog() uses need an equipment id.
    _equipItemBg->SetSprite(Items().ItemLevelSprite(equipItem.itemLevel));
    _equipImage->SetSprite(Items().ItemUISprite(equipItem.itemId));
    // A record is in no inventory, so there is nothing that its sell button could sell.
    _equipDeleteBtn->SetActive(true);
    Show();
}

void ItemDialogCtrl::ShowEquip(int equipId) {
    _equipId = equipId;
    ShowEquipDialog();
    _equipBtn->SetActive(true);
    // The piece may lie in the inventory or be worn already. The inventory entry decides the mark
    // when there is one, otherwise the worn state does.
    const ItemCollection* entry = Game().GetEquipConllection(equipId);
    ShowLock(*_equipImageLock, nullptr, entry ? entry->isLock : Game().EquippedIsLock(equipId));
    Show();
}

void ItemDialogCtrl::ShowChangeEquip(int equipId, int equipIndex) {
    _equipId = equipId;
    // Kept for ChangeClick and RemoveClick, which report the slot and not the piece.
    _equipIndex = equipIndex;
    ShowEquipDialog();
    _changeBtn->SetActive(true);
    _removeBtn->SetActive(true);
    // The piece is worn, so its lock is read from the worn equipment directly. No caption is
    // passed because the lock button stays hidden here.
    ShowLock(*_equipImageLock, nullptr, Game().EquippedIsLock(equipId));
    Show();
}

void ItemDialogCtrl::EquipShowCallBack(int equipId, SelectItemCallBack callBack, bool /*ableLock*/) {
    _equipId = equipId;
    _selectItemCallBack = std::move(callBack);
    ShowEquipDialog();
    _equipSelectBtn->SetActive(true);
    Show();
}

// The pages

void ItemDialogCtrl::ShowItemDialog() {
    _equipWindow->SetActive(false);
    _itemWindow->SetActive(true);
    _itemSelectBtn->SetActive(false);

    const ItemData& item = Items().itemDatas[_itemId];
    _itemBg->SetSprite(Items().ItemLevelSprite(_itemId));
    _itemImage->SetSprite(Items().ItemUISprite(_itemId));
    _itemDesc->SetText(item.itemDesc);
    _itemName->SetText(item.itemName);
    std::string type = fmt::format("[{}]", Name(item.itemType));
    // A transfer certificate gets a second bracket with the race of the role it leads to; other
    // types show the type alone.
    if (item.itemType == ItemType::转职证)
        type += fmt::format(" [{}]", Name(Roles().GetRaceType(Items().TransferRoleId(_itemId))));
    _itemType->SetText(type);
}

void ItemDialogCtrl::ShowEquipDialog() {
    // The result is dereferenced without a test, so `_equipId` must name an existing piece. A bare
    // record has to go through the overload that takes the piece itself.
    const EquipItem& piece = *Items().GetEquipItem(_equipId);
    ShowEquipDialog(piece, Items().ItemName(piece.itemId) + Items().QianghuaText(piece));
    // The shared filler sets no pictures, so each caller adds them from whatever it knows about
    // the piece.
    _equipItemBg->SetSprite(Items().EquipLevelSprite(_equipId));
    _equipImage->SetSprite(Items().EquipItemUISprite(_equipId));
}

void ItemDialogCtrl::ShowEquipDialog(const EquipItem& equipItem, std::string_view name) {
    _equipWindow->SetActive(true);
    _itemWindow->SetActive(false);

    const ItemData& item = Items().itemDatas[equipItem.itemId];
    _equipDesc->SetText(item.itemDesc);
    _equipName->SetText(name);
    _equipItemType->SetText(fmt::format("[{}]", Name(item.itemType)));

    // Strengthening shows on the fixed passives only.
    const PassiveManager& passives = Passives();
    // Lines keep a fixed order: fixed passives, then the other passives, then the passives of
    // filled sockets. Two fixed, one other and three sockets of which one holds a passive give 2 +
    // 1 + 1 = 4 lines.
    std::vector<std::string> lines;
    for (const Passive& passive : equipItem.fixedPassives)
        lines.push_back(passives.PassiveText(passive, equipItem.qianghuaLevel));
    for (const Passive& passive : equipItem.passives) lines.push_back(passives.PassiveText(passive, 0));
    for (const SlotData& slot : equipItem.slotDatas)
        if (slot.itemId != 0 && slot.passive) lines.push_back(passives.PassiveText(*slot.passive, 0));
    _items.Fill(lines, &ItemAttrItem::Show);
    // Empty sockets add no line above but still get their own place here, so the three sockets of
    // that example are all drawn. With no sockets at all the note replaces the row.
    _slots.Fill(equipItem.slotDatas, &Slot::Show);
    _slots.Content().SetActive(!equipItem.slotDatas.empty());
    _noSlot->SetActive(equipItem.slotDatas.empty());

    // Resets whatever the previous opening switched on. This makes the page neutral, and the
    // caller must enable its own buttons afterwards.
    for (Node* button : {_equipBtn, _changeBtn, _removeBtn, _equipSelectBtn, _equipLockText, _equipDeleteBtn})
        button->SetActive(false);
    _equipImageLock->SetActive(false);
}

/// The mark shows a lock; the caption names what a tap on the button will do.
void ItemDialogCtrl::ShowLock(Node& mark, Text* caption, bool isLock) {
    mark.SetActive(isLock);
    // The caption is null where the page offers no lock button and only the mark matters.
    if (caption) caption->SetText(isLock ? "解锁" : "锁定");
}

// The buttons

void ItemDialogCtrl::LockItemClick() {
    // The entry is looked up again at each tap instead of being kept from the opening, so a tap
    // after the item has left the inventory does nothing.
    ItemCollection* entry = Game().GetItemConllection(_itemId);
    if (!entry) return;
    entry->isLock = !entry->isLock;
    ShowLock(*_itemImageLock, &_itemLockText->Get<Text>("Text"), entry->isLock);
    // The toggle changes the inventory entry itself, and the event lets listeners redraw what they
    // show of it.
    Events().Emit(EventText::RefreshBeibao);
}

void ItemDialogCtrl::LockEquipClick() {
    // Finds inventory entries only, so the lock of a worn piece cannot be toggled from here.
    ItemCollection* entry = Game().GetEquipConllection(_equipId);
    if (!entry) return;
    entry->isLock = !entry->isLock;
    ShowLock(*_equipImageLock, &_equipLockText->Get<Text>("Text"), entry->isLock);
    Events().Emit(EventText::RefreshBeibao);
}

void ItemDialogCtrl::DeleteItem() {
    const ItemCollection* entry = Game().GetItemConllection(_itemId);
    if (!entry) return;
    // The price is worked out before the sale, while the entry is still sure to exist.
    const int price = Items().GetJinqian(*entry);
    // SellItem answers with the reason for a refusal, and an empty text means that it sold. After
    // a refusal the dialog stays open and nothing is announced as sold.
    if (const std::string refused = Game().SellItem(_itemId); !refused.empty()) return Dialogs().Dialog(refused);
    Sold(price, Items().ItemName(_itemId));
}

void ItemDialogCtrl::DeleteEquip() {
    // A record has no id, and so nothing to sell.
    const ItemCollection* entry = Game().GetEquipConllection(_equipId);
    if (!entry) return;
    const int price = Items().GetJinqian(*entry);
    // The name is read before the sale as well, because it is found through the id of the piece
    // that is about to go. DeleteItem can wait, since an item's name belongs to its kind.
    const std::string name = Items().EquipName(_equipId);
    if (const std::string refused = Game().SellEquip(_equipId); !refused.empty()) return Dialogs().Dialog(refused);
    Sold(price, name);
}

// Reports a sale that has already happened and closes the dialog; it pays nothing itself. A price
// of 50 adds a line naming the item and the 50, while a price of 0 leaves just the prompt.
void ItemDialogCtrl::Sold(int price, std::string_view name) {
    Dialogs().Prompt("出售成功");
    if (price > 0) Dialogs().Text(fmt::format("出售 {} 获得 金钱 x {}", name, price));
    Hide();
}

void ItemDialogCtrl::EquipClick() {
    // Sends the id of the piece to put on. The dialog changes no equipment itself, so the effect
    // depends on whoever listens.
    Events().Emit(EventText::SwitchEquip, _equipId);
    Hide();
}

void ItemDialogCtrl::ChangeClick() {
    // Sends the slot index given to ShowChangeEquip, unlike EquipClick, which sends an equipment
    // id.
    Events().Emit(EventText::ChangeEquip, _equipIndex);
    Hide();
}

void ItemDialogCtrl::RemoveClick() {
    Events().Emit(EventText::RemoveEquip, _equipIndex);
    Hide();
}

void ItemDialogCtrl::ItemSelectClick() {
    // An empty callback is allowed and the tap then just closes. The callback runs before Hide, so
    // a page that it opened in this same dialog would be closed again.
    if (_selectItemCallBack) _selectItemCallBack(_itemId);
    Hide();
}

void ItemDialogCtrl::EquipSelectClick() {
    // Uses the same stored callback as the item page, but with the equipment id, so the opener
    // must know which kind it asked for.
    if (_selectItemCallBack) _selectItemCallBack(_equipId);
    Hide();
}

}  // namespace kelvarin
