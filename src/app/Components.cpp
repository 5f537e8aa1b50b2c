#include "app/Components.h"

#include "app/Boot.h"
#include "framework/dialogs/ConfirmDialogCtrl.h"
#include "framework/dialogs/DialogCtrl.h"
#include "framework/dialogs/FadeOutDialogCtrl.h"
#include "framework/dialogs/ShowCtrl.h"
#include "framework/dialogs/TextPromptDialogCtrl.h"
#include "framework/touch/ButtonPress.h"
#include "framework/touch/JoyStickCtrl.h"

namespace kelvarin {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Register<ButtonPress, JoyStickCtrl>();
    registry
        .Register<ConfirmDialogCtrl, DialogCtrl, FadeOutDialogCtrl, ShowCtrl, TextPromptDialogCtrl, TextPromptItem>();
    registry.Register<Boot>();
}

}  // namespace kelvarin
