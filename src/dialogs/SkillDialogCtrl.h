#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// What one skill is: its icon, name and kind, what it does, and how long it takes to come back.
class SkillDialogCtrl : public UICtrl {
public:
    void Init() override;
    using UICtrl::Show;
    void Show(int skillId);

    /// The kind in brackets, as "【伤害技能】".
    static std::string SkillTypeText(int skillId);
    /// The description, with the cooldown for the kinds that are cast again and again.
    static std::string SkillDescText(int skillId);

private:
    Text* _skillName = nullptr;
    Image* _skillIcon = nullptr;
    Text* _skillType = nullptr;
    Text* _skillDesc = nullptr;
};

}  // namespace kelvarin
