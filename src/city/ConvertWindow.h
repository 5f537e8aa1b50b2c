#pragma once

#include "data/items/ItemData.h"
#include "data/roles/CombatTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/RowPool.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// One item of a rebirth's price, with how many the player holds of it; a tap tells what it is.
class ConvertItem : public Component {
public:
    void Init();
    void Show(const ItemContainer& itemContainer);
    void Hide() { GetNode().SetActive(false); }

private:
    void ItemShow() const;

    ItemContainer _itemContainer;
    Image* _itemBg = nullptr;
    Image* _itemImage = nullptr;
    Text* _itemText = nullptr;
};

/// Rebirth into another race. The arrows step through the races on offer, the hero's own left out; each shows what it
/// costs, and a rebirth pays that and makes the hero the race's first class.
class ConvertWindow : public UICtrl {
public:
    void Init() override;
    void Show() override;
    void RefreshWindow();

private:
    void ArrowLeft();
    void ArrowRight();
    static void IconClick();
    void ConvertClick();
    void Convert(RaceType raceType);

    RaceType _raceType{};
    Image* _roleImage = nullptr;
    Text* _roleName = nullptr;
    Text* _roleDesc = nullptr;
    RowPool<ConvertItem> _convertItems;
    Node* _hunshiItem = nullptr;
    Text* _hunshiText = nullptr;
    /// Says that a race costs nothing.
    Node* _free = nullptr;
};

}  // namespace kelvarin
