#pragma once

#include "data/items/ItemData.h"
#include "engine/ui/Image.h"

namespace kelvarin {

/// One gem socket of a piece of equipment: the gem set in it, in the frame of the gem's own quality, or for an empty
/// socket only its own background. Its owner binds any taps.
class Slot : public Component {
public:
    void Init();
    void Show(const SlotData& slotData);
    void Hide() { GetNode().SetActive(false); }

    const SlotData& Data() const { return _slotData; }

private:
    SlotData _slotData;
    Image* _bgImage = nullptr;
    Image* _itemImage = nullptr;
};

}  // namespace kelvarin
