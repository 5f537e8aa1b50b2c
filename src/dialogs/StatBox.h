#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// The six combat values of a role: rows Lv, Hp, Atk, Def, AtkSpeed and AtkRange under one box, each a text beside an
/// icon that opens its help card. The owner writes the texts; the attack and armour icons show the role's types.
struct StatBox {
    Text* lv = nullptr;
    Text* hp = nullptr;
    Text* atk = nullptr;
    Text* def = nullptr;
    Text* atkSpeed = nullptr;
    Text* atkRange = nullptr;

    /// `roleId` says, at the time of a tap, whose types the two type icons explain.
    void Bind(UICtrl& owner, std::string_view box, const std::function<int()>& roleId);
    void ShowTypes(int roleId) const;

private:
    Image* _atkIcon = nullptr;
    Image* _defIcon = nullptr;
};

}  // namespace kelvarin
