#pragma once

#include "data/cities/BattleData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/RowPool.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// What the buttons of the preview offer: 查看 only closing, 可战斗 fighting and closing, 强制战斗 only fighting.
enum class BattleInfoDialogType { 查看, 可战斗, 强制战斗 };

/// One enemy group of the preview: its picture, name, number and level.
class BattleRoleInfo : public Component {
public:
    void Init();
    void Show(const Armies& challengeRoleData);
    void Hide() { GetNode().SetActive(false); }

private:
    Image* _roleImage = nullptr;
    Text* _roleName = nullptr;
    Text* _count = nullptr;
    Text* _lv = nullptr;
};

/// The enemies of a fight, before the player starts it.
class BattleInfoDialogCtrl : public UICtrl {
public:
    void Init() override;
    using UICtrl::Show;
    void Show(const std::vector<Armies>& challengeRoleDatas, BattleInfoDialogType type);
    /// The challenge window starts its fights itself; the template keeps this button hidden.
    void BattleClick() {}

private:
    RowPool<BattleRoleInfo> _battleRoleInfos;
    Node* _battleBtn = nullptr;
    Node* _closeBtn = nullptr;
};

}  // namespace kelvarin
