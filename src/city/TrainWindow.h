#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/RowPool.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

// Training troops in a city. The game does not offer it yet, so nothing opens these windows, and the list stays empty.

/// One role to train.
class TrainItem : public Component {
public:
    void Init();
    void Hide() { GetNode().SetActive(false); }

private:
    int _roleId = 0;
    Image* _roleImage = nullptr;
    Text* _title = nullptr;
    Text* _level = nullptr;
    Image* _position = nullptr;
    Image* _race = nullptr;
};

/// The roles that a city could train.
class TrainWindow : public UICtrl {
public:
    void Init() override;
    using UICtrl::Show;
    void Show(int cityId);
    void Refresh() {}
    void CreateTrainItem(int count) { _trainItems.Reserve(_trainItems.Count() + static_cast<std::size_t>(count)); }
    void HideAllTrainItemS() { _trainItems.HideAll(); }

private:
    void TrainShow(int /*roleId*/) {}
    void TrainRefresh() {}

    int _cityId = 0;
    RowPool<TrainItem> _trainItems;
};

}  // namespace kelvarin
