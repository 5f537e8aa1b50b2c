/*
 * Clears what earlier scenes left behind, then opens, sets up and shows the title window.
 */
#include "app/Menu.h"

#include "app/MenuCtrl.h"
#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "framework/ui/UIMgr.h"

namespace kelvarin {

void Menu::Awake() {
    UIMgr::Instance().ClearAllUIWindow();
    // This has to come before Init, which adds the window's listener for the cloud save; clearing
    // afterwards would drop it.
    Events().ClearAllListener();
    _menuCtrl = dynamic_cast<MenuCtrl*>(UIMgr::Instance().ShowUIWindow("Prefabs/UI/Menu/Menu", CanvasLayer::Window));
    if (!_menuCtrl) return;
    _menuCtrl->Init();
    _menuCtrl->Show();
    Log::Info("the title screen is open");
}

}  // namespace kelvarin
