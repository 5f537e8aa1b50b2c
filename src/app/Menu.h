#pragma once

#include "engine/scene/Component.h"

namespace kelvarin {

class MenuCtrl;

/// The one component of the title scene. It starts the scene afresh, with no window and no listener left from before,
/// and opens the title window.
class Menu : public Component {
public:
    void Awake() override;

private:
    MenuCtrl* _menuCtrl = nullptr;
};

}  // namespace kelvarin
