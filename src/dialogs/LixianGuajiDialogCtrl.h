#pragma once

#include <span>

#include "data/roles/Role.h"
#include "engine/ui/Text.h"
#include "framework/ui/RowPool.h"
#include "framework/ui/UICtrl.h"
#include "widgets/BuduiItem.h"

namespace kelvarin {

/// What an idle run earned while the player was away, as the save holds it: its map, the experience, money, grain and
/// soul stones it brought in a second, and the forces that fought. The player may throw the record away.
class LixianGuajiDialogCtrl : public UICtrl {
public:
    void Init() override;
    /// Needs `Game().lixianData`.
    void Show() override;
    void Remove();
    void RemoveClick(int index);

    /// One force for each hero, in order.
    static std::vector<Army> GetHeroArmies(std::span<const int> heroIds);

private:
    Text* _tansuoName = nullptr;
    Text* _experience = nullptr;
    Text* _jinqian = nullptr;
    Text* _liangshi = nullptr;
    Text* _hunshi = nullptr;
    RowPool<BuduiItem> _buduiItems;
};

}  // namespace kelvarin
