#pragma once

#include "data/player/Resource.h"
#include "framework/ui/RowPool.h"
#include "framework/ui/UICtrl.h"
#include "widgets/BuduiItem.h"

namespace kelvarin {

/// One role that the buildings offer, with what one more of it costs.
class ZhaomuItem : public Component {
public:
    void Init();
    void Show(int roleId);
    void Hide() { GetNode().SetActive(false); }
    void ShowResourceConsume(const ResourceConsume& resourceConsume);

private:
    void Zhaomu() const;

    int _roleId = 0;
    Image* _roleImage = nullptr;
    Text* _title = nullptr;
    Node* _hero = nullptr;
    Image* _position = nullptr;
    Image* _race = nullptr;
    Text* _level = nullptr;
    Node* _jinqian = nullptr;
    Node* _shiwu = nullptr;
    Node* _hunshi = nullptr;
    Text* _jinqianText = nullptr;
    Text* _shiwuText = nullptr;
    Text* _hunshiText = nullptr;
    Text* _renkouText = nullptr;
};

/// Recruiting troops and heroes: what the buildings offer, and below it the forces the player has.
class ZhaomuWindow : public UICtrl {
public:
    void Init() override;
    using UICtrl::Show;
    void Show(int cityId);
    void RoleList();
    void RefreshBuduiInfo();

private:
    void Recruited(int roleId);

    RowPool<ZhaomuItem> _zhaomuItems;
    RowPool<BuduiItem> _buduiItems;
    Text* _renkou = nullptr;
};

}  // namespace kelvarin
