/*
 * Looks up the texts and icons of a stat box in the owner's tree and ties a tap on each row to its
 * help card. Bind must come before ShowTypes or a write to the texts, because the pointers are
 * null until then.
 */
#include "dialogs/StatBox.h"

#include "data/roles/RoleManager.h"
#include "dialogs/DialogManager.h"

namespace kelvarin {

void StatBox::Bind(UICtrl& owner, std::string_view box, const std::function<int()>& roleId) {
    // With the box "Content/Stats", row("Lv", "Text") gives "Content/Stats/Lv/Text" and row("Lv")
    // gives "Content/Stats/Lv", the path of the button.
    const auto row = [&](std::string_view name, std::string_view part = {}) {
        return part.empty() ? fmt::format("{}/{}", box, name) : fmt::format("{}/{}/{}", box, name, part);
    };
    lv = &owner.Get<Text>(row("Lv", "Text"));
    hp = &owner.Get<Text>(row("Hp", "Text"));
    atk = &owner.Get<Text>(row("Atk", "Text"));
    def = &owner.Get<Text>(row("Def", "Text"));
    atkSpeed = &owner.Get<Text>(row("AtkSpeed", "Text"));
    atkRange = &owner.Get<Text>(row("AtkRange", "Text"));
    _atkIcon = &owner.Get<Image>(row("Atk", "Icon"));
    _defIcon = &owner.Get<Image>(row("Def", "Icon"));
    owner.AddButtonListener(row("Lv"), [] { Dialogs().LevelShow(); });
    owner.AddButtonListener(row("Hp"), [] { Dialogs().ShowHp(); });
    // The handler keeps its own copy of the callback, since the caller's may be gone by the time
    // of the tap.
    owner.AddButtonListener(row("Atk"), [roleId] { Dialogs().AtkTypeShow(Roles().AtkType(roleId())); });
    owner.AddButtonListener(row("Def"), [roleId] { Dialogs().DefTypeShow(Roles().DefType(roleId())); });
    owner.AddButtonListener(row("AtkSpeed"), [] { Dialogs().ShowAtkSpeed(); });
    owner.AddButtonListener(row("AtkRange"), [] { Dialogs().ShowAtkRange(); });
}

void StatBox::ShowTypes(int roleId) const {
    _atkIcon->SetSprite(Roles().GetAtkTypeSprite(Roles().AtkType(roleId)));
    _defIcon->SetSprite(Roles().GetDefTypeSprite(Roles().DefType(roleId)));
}

}  // namespace kelvarin
