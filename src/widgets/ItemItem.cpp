/*
 * Draws one cell of an item grid and passes taps on it to whatever `ItemCellOpener` is registered.
 * `Show` stores the entry and the click type that `Click` later hands over, and `SelectShow` adds
 * a callback for pickers. The cells themselves live in the pool that `ItemCells` returns, so one
 * cell can serve different grids in turn.
 */
#include "widgets/ItemItem.h"

#include "data/items/ItemManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

void ItemItem::Init() {
    _itemImage = &Get<Image>("ItemImage");
    _frame = &Get<Image>("Image");
    _count = &Get<Text>("Count");
    _lock = &At("Lock");
    Get<Button>().onClick.Add(this, &ItemItem::Click);
    Hide();
}

void ItemItem::Show(const std::optional<ItemCollection>& itemCollection, ItemClickType itemClickType) {
    _itemClickType = itemClickType;
    _itemCollection = itemCollection;
    const bool filled = itemCollection.has_value();
    if (filled) {
        const ItemCollection& entry = *itemCollection;
        // A positive equip id marks a single piece, whose picture and frame are looked up by that
        // id; everything else goes by item id.
        const bool isPiece = entry.equipId > 0;
        _itemImage->SetSprite(isPiece ? Items().EquipItemUISprite(entry.equipId) : Items().ItemUISprite(entry.itemId));
        _frame->SetSprite(isPiece ? Items().EquipLevelSprite(entry.equipId) : Items().ItemLevelSprite(entry.itemId));
        _count->SetText(GameUtils::FormatValue(entry.count));
    } else {
        _itemImage->SetSprite(nullptr);
    }
    _itemImage->GetNode().SetActive(filled);
    _frame->GetNode().SetActive(filled);
    _count->GetNode().SetActive(filled);
    // `filled` is tested first, because an empty optional must not be dereferenced.
    _lock->SetActive(filled && itemCollection->isLock);
    GetNode().SetActive(true);
}

void ItemItem::SelectShow(const std::optional<ItemCollection>& itemCollection, SelectItemCallBack selectItemCallBack) {
    // Stored before the cell is shown, so that a tap finds the callback that belongs to the new
    // entry.
    _selectItemCallBack = std::move(selectItemCallBack);
    Show(itemCollection, ItemClickType::选择);
}

void ItemItem::Click() {
    // An empty cell stays active in the grid and can still be tapped, but has no entry to open.
    if (!_itemCollection) return;
    if (ItemCellOpener* opener = ItemCellOpener::Find())
        opener->OpenItemCell(*_itemCollection, _itemClickType, _selectItemCallBack);
}

ItemCellPool<ItemItem>& ItemCells() {
    // Built at the first call and shared by all callers after that.
    static ItemCellPool<ItemItem> cells;
    return cells;
}

}  // namespace kelvarin
