#pragma once

#include "engine/ui/Text.h"
#include "framework/ui/RowPool.h"
#include "framework/ui/UICtrl.h"
#include "widgets/Tabs.h"

namespace kelvarin {

/// One city of the teleport list, and the button that goes there.
class CityItem : public Component {
public:
    void Init();
    void Show(int cityId);
    void Hide() { GetNode().SetActive(false); }
    void CityItemClick() const;

private:
    Text* _text = nullptr;
    /// The mark of the city that the hero is in.
    Node* _here = nullptr;
    int _cityId = 0;
};

/// Takes the hero straight to any city of the three worlds, one tab a world. It opens on the world he is on.
class ChuansongDialogCtrl : public UICtrl {
public:
    void Init() override;
    void AddListener();
    void Show() override;

    void ClickShenmo();
    void ClickMori();
    void ClickWulin();

private:
    void Chuansong() { Hide(); }
    /// Chooses the tab and lists its world's cities.
    void ShowWorld(AchieveNav& nav, std::string_view world);

    RowPool<CityItem> _cityItems;
    /// Says why a world lists no city.
    Node* _empty = nullptr;
    AchieveNav* _shenmoNav = nullptr;
    AchieveNav* _moriNav = nullptr;
    AchieveNav* _wulinNav = nullptr;
};

}  // namespace kelvarin
