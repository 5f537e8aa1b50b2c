#pragma once

#include "data/rewards/VideoReward.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/RowPool.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// Which won equipment, stones and gems the battle sells at once, by quality, and whether it keeps quiet about it.
class EquipAutoSell : public Component {
public:
    void Init();
    void Show();
    void Hide() { GetNode().SetActive(false); }

private:
    std::array<Toggle*, 6> _equipLevels{};
    std::array<Toggle*, 6> _baoshiLevels{};
    Toggle* _battleRewardDialog = nullptr;
};

/// One thing that an exploration can drop.
class DiaoluoItem : public Component {
public:
    void Init();
    void Show(int itemId);
    void Hide() { GetNode().SetActive(false); }

private:
    int _itemId = 0;
    Image* _bgImage = nullptr;
    Image* _itemImage = nullptr;
};

/// What an exploration can drop.
class TansuoInfo : public Component {
public:
    void Init();
    void Show(int tansuoId);
    void Hide() { GetNode().SetActive(false); }

private:
    int _tansuoId = 0;
    RowPool<DiaoluoItem> _diaoluoItems;
};

/// One exploration of the city: set out, or, once it has been won, let it run by itself.
class TansuoItem : public Component {
public:
    void Init();
    void Show(int tansuoId);
    void Hide() { GetNode().SetActive(false); }
    void Update() override;

private:
    void Chufa() const;
    void Guaji();

    int _tansuoId = 0;
    Text* _name = nullptr;
    Text* _desc = nullptr;
    Node* _guajiBtn = nullptr;
    VideoReward _guajiStart;
};

/// The explorations open in a city, with the battle switches for recruiting and selling on their own.
class TansuoWindow : public UICtrl {
public:
    void Init() override;
    using UICtrl::Show;
    void Show(int cityId);
    void ShowList();

private:
    void ShowTansuoInfo(int tansuoId) { _tansuoInfo->Show(tansuoId); }

    int _cityId = 0;
    RowPool<TansuoItem> _tansuoItems;
    Toggle* _toggle = nullptr;
    Toggle* _autoSellToggle = nullptr;
    EquipAutoSell* _equipAutoSell = nullptr;
    TansuoInfo* _tansuoInfo = nullptr;
};

}  // namespace kelvarin
