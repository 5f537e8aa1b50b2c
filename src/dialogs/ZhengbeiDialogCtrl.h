#pragma once

#include "data/roles/Role.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/RowPool.h"
#include "framework/ui/UICtrl.h"
#include "widgets/Tabs.h"

namespace kelvarin {

/// One row of the roster: the hero, a recruited hero or a kind of troop. A hero may rest, or be revived when fallen;
/// troops are dismissed one at a time.
class ZhengbeiItem : public Component {
public:
    void Init();
    void Show(const Army& army);
    void Hide() { GetNode().SetActive(false); }

    /// The hero of the row; null for troops.
    std::shared_ptr<Role> GetRole() const;

private:
    void ShowRole() const;
    void Equip() const;
    void Remove() const;
    void Fuhuo();
    void FuhuoCallBack(int index);
    void XiuxiClick(bool value);
    bool IsHeroRow() const { return _army.roleType == RoleType::玩家 || _army.roleType == RoleType::英雄; }

    Army _army;
    int _cityBuildId = 0;
    Image* _roleImage = nullptr;
    Text* _name = nullptr;
    Node* _isHero = nullptr;
    Text* _heroText = nullptr;
    Text* _countText = nullptr;
    Node* _renkou = nullptr;
    Text* _renkouText = nullptr;
    Node* _zhenwang = nullptr;
    Node* _levelBox = nullptr;
    Text* _level = nullptr;
    Image* _position = nullptr;
    Image* _race = nullptr;
    Node* _equipBtn = nullptr;
    Node* _removeBtn = nullptr;
    Node* _hunshi = nullptr;
    Text* _hunshiText = nullptr;
    Node* _fuhuoBtn = nullptr;
    Node* _xiuxiBtn = nullptr;
    Toggle* _toggle = nullptr;
};

/// The army roster: everything the player can send into battle, the hero first.
class ZhengbeiDialogCtrl : public UICtrl {
public:
    void Init() override;
    void ShowArmy();
    /// Only the hero and the recruited heroes, to choose whose equipment to see.
    void ShowHero();

private:
    void ShowRows(std::string_view title, const std::vector<Army>& rows);

    Text* _title = nullptr;
    RowPool<ZhengbeiItem> _zhengbeiItems;
};

/// The roster with tabs: who may fight, and all forces. Nothing opens it yet.
class ZhengbeiWindow : public UICtrl {
public:
    void Init() override;
    void Show() override { ShowAbleBattle(); }

private:
    void ShowAbleBattle();
    void ShowAll();

    RowPool<ZhengbeiItem> _zhengbeiItems;
    Flag* _flag1 = nullptr;
    Flag* _flag2 = nullptr;
    Flag* _flag3 = nullptr;
};

}  // namespace kelvarin
