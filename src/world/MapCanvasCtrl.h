#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrl.h"
#include "widgets/CityResourceItemPrompt.h"

namespace kelvarin {

struct ResourceConsume;

/// What the player sees while walking the map: the hero, the soul stones and population, the resources with the time
/// to the next harvest, the world's name, and the buttons to the game's dialogs.
class MapCanvasCtrl : public UICtrl {
public:
    void Init() override;
    void Hide() override;
    void Update() override;

    /// The open map: the HUD with the teleport button, grey until the camp has been visited.
    void ShowMainMap();
    void ShowUI();
    void RefreshPlayerData();
    /// Nothing calls it.
    void ShowTansuo();
    void HideCaijiPrompt();
    /// No control is bound to it.
    void ReturnYingdi(int index);

private:
    void SwitchResource();
    void ChengjiuClick();
    void ChuansongClick();
    void ShowCaiji(const ResourceConsume& gathered);
    Routine ShowCaijiPrompts(ResourceConsume gathered);
    void ShowAchieveRed() { _achieveIcon->SetActive(true); }
    void HideAchieveRed() { _achieveIcon->SetActive(false); }

    Text* _title = nullptr;
    Image* _roleImage = nullptr;
    Text* _roleName = nullptr;
    Text* _experience = nullptr;
    Image* _experienceImage = nullptr;
    Text* _zuanshiText = nullptr;
    Text* _renkouText = nullptr;
    Node* _pointObject = nullptr;
    Text* _resourceText = nullptr;
    Node* _resource = nullptr;
    Text* _jinqianText = nullptr;
    Text* _mucaiText = nullptr;
    Text* _liangshiText = nullptr;
    Text* _tiekuangText = nullptr;
    CityResourceItemPrompt* _caijiJinqian = nullptr;
    CityResourceItemPrompt* _caijiMucai = nullptr;
    CityResourceItemPrompt* _caijiLiangshi = nullptr;
    CityResourceItemPrompt* _caijiTiekuang = nullptr;
    Node* _achieveIcon = nullptr;
    Node* _chuanyueBtn = nullptr;
    Node* _fanhuiBtn = nullptr;
    Text* _chuangyueText = nullptr;
    Image* _chuanyueImage = nullptr;
    Color _disableColor;
};

}  // namespace kelvarin
