/*
 * Shows a gem socket from a copy of its `SlotData`. Item id 0 means an empty socket: no sprite is
 * looked up, and both pictures are hidden while the slot's own node stays visible.
 */
#include "widgets/Slot.h"

#include "data/items/ItemManager.h"

namespace kelvarin {

void Slot::Init() {
    _bgImage = &Get<Image>("Mask/Bg");
    _itemImage = &Get<Image>("Mask/Image");
    Hide();
}

void Slot::Show(const SlotData& slotData) {
    _slotData = slotData;
    const bool set = slotData.itemId != 0;
    if (set) {
        _bgImage->SetSprite(Items().ItemLevelSprite(slotData.itemId));
        _itemImage->SetSprite(Items().ItemUISprite(slotData.itemId));
    }
    _bgImage->GetNode().SetActive(set);
    _itemImage->GetNode().SetActive(set);
    GetNode().SetActive(true);
}

}  // namespace kelvarin
