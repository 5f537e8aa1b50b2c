#pragma once

#include "data/items/ItemData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/RowPool.h"
#include "framework/ui/UICtrl.h"
#include "widgets/ItemItem.h"
#include "widgets/Slot.h"

namespace kelvarin {

/// One line of what a piece of equipment gives.
class ItemAttrItem : public Component {
public:
    void Init();
    void Show(std::string_view line);
    void Hide() { GetNode().SetActive(false); }

private:
    Text* _text = nullptr;
};

/// The detail of one thing the player can hold: a stack of an item on the item page, or one piece of equipment with
/// its lines and sockets on the equipment page. How it was opened decides what it offers: selling and locking from
/// the inventory, wearing from the equipment picker, changing and taking off for a worn piece, choosing for a picker.
/// Only locking and selling change the inventory here; the rest is announced on the bus or handed back to the opener.
class ItemDialogCtrl : public UICtrl {
public:
    using SelectItemCallBack = kelvarin::SelectItemCallBack;

    void Init() override;
    using UICtrl::Show;

    /// The item page; with `ableLock` the lock only when the inventory holds the item.
    void Show(int itemId, bool ableDelete, bool ableLock);
    /// The equipment page without wearing; with `ableLock` the lock of the inventory entry, or for a worn piece only
    /// its mark.
    void OnlyShowEquip(int equipId, bool ableDelete, bool ableLock);
    /// A piece that is only a record, with no id.
    void OnlyShowEquip(const EquipItem& equipItem);
    /// For the equipment picker: the piece can be put on.
    void ShowEquip(int equipId);
    /// For a worn piece in slot `equipIndex`: it can be changed or taken off.
    void ShowChangeEquip(int equipId, int equipIndex);
    void ItemShowCallBack(int itemId, SelectItemCallBack callBack);
    void EquipShowCallBack(int equipId, SelectItemCallBack callBack, bool ableLock);

private:
    void ShowItemDialog();
    /// Everything of the page but its buttons and the lock, which are left hidden.
    void ShowEquipDialog(const EquipItem& equipItem, std::string_view name);
    void ShowEquipDialog();
    static void ShowLock(Node& mark, Text* caption, bool isLock);

    void LockItemClick();
    void LockEquipClick();
    void DeleteItem();
    void DeleteEquip();
    void Sold(int price, std::string_view name);
    void EquipClick();
    void ChangeClick();
    void RemoveClick();
    void ItemSelectClick();
    void EquipSelectClick();

    int _itemId = 0;
    int _equipId = 0;
    int _equipIndex = 0;
    SelectItemCallBack _selectItemCallBack;
    RowPool<ItemAttrItem> _items;
    RowPool<Slot> _slots;

    Node* _equipWindow = nullptr;
    Node* _itemWindow = nullptr;
    Image* _equipItemBg = nullptr;
    Image* _equipImage = nullptr;
    Text* _equipName = nullptr;
    Text* _equipItemType = nullptr;
    Text* _equipDesc = nullptr;
    Node* _equipBtn = nullptr;
    Node* _changeBtn = nullptr;
    Node* _removeBtn = nullptr;
    Node* _equipSelectBtn = nullptr;
    Node* _equipImageLock = nullptr;
    Node* _equipLockText = nullptr;
    Node* _equipDeleteBtn = nullptr;
    Node* _noSlot = nullptr;
    Image* _itemBg = nullptr;
    Image* _itemImage = nullptr;
    Text* _itemName = nullptr;
    Text* _itemType = nullptr;
    Text* _itemDesc = nullptr;
    Node* _itemSelectBtn = nullptr;
    Node* _itemImageLock = nullptr;
    Node* _itemLockText = nullptr;
    Node* _itemDeleteBtn = nullptr;
};

}  // namespace kelvarin
