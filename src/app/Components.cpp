#include "app/Components.h"

#include "app/Boot.h"
#include "app/Menu.h"
#include "app/MenuCtrl.h"
#include "battle/Battle.h"
#include "battle/effects/AnimationManager.h"
#include "battle/screen/BattleCanvasCtrl.h"
#include "battle/screen/BattleSpecial.h"
#include "battle/screen/BloodItem.h"
#include "battle/screen/DamageShow.h"
#include "battle/throws/Throw.h"
#include "dialogs/BattleInfoDialogCtrl.h"
#include "framework/dialogs/ConfirmDialogCtrl.h"
#include "framework/dialogs/DialogCtrl.h"
#include "framework/dialogs/FadeOutDialogCtrl.h"
#include "framework/dialogs/ShowCtrl.h"
#include "framework/dialogs/TextPromptDialogCtrl.h"
#include "framework/touch/ButtonPress.h"
#include "framework/touch/JoyStickCtrl.h"
#include "widgets/ItemItem.h"

namespace kelvarin {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Register<ButtonPress, JoyStickCtrl>();
    registry
        .Register<ConfirmDialogCtrl, DialogCtrl, FadeOutDialogCtrl, ShowCtrl, TextPromptDialogCtrl, TextPromptItem>();
    registry.Register<ItemItem>();
    registry.Register<Battle, Throw, Grave, AnimationPlayer>();
    registry.Register<BattleCanvasCtrl, BattleUI, Win, Lose, ZaizhanWin, Blood, BloodItem, DamageShow, DamageItemShow,
                      BattleSpecial, BattleSpecialPlayer>();
    registry.Register<BattleInfoDialogCtrl, BattleRoleInfo>();
    registry.Register<Boot, Menu, MenuCtrl>();
}

}  // namespace kelvarin
