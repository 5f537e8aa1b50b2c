#include "dialogs/SkillDialogCtrl.h"

#include "data/skills/SkillManager.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

/// How each kind is named, and whether its description tells the cooldown. A reborn skill has one, but the player is
/// not told.
struct SkillKind {
    std::string_view label;
    bool showsCd;
};

constexpr std::array<SkillKind, 8> skillKinds{{
    {"伤害技能", true},
    {"治疗技能", true},
    {"复活技能", false},
    {"召唤技能", true},
    {"被动技能", false},
    {"BUFF技能", true},
    {"光环技能", false},
    {"", false},  // a parasitism skill says nothing of itself
}};

const SkillKind& KindOf(int skillId) {
    return skillKinds[static_cast<std::size_t>(Skills().GetSkillType(skillId))];
}

}  // namespace

void SkillDialogCtrl::Init() {
    UICtrl::Init();
    _skillName = &Get<Text>("Content/SkillName");
    _skillIcon = &Get<Image>("Content/SkillItem");
    _skillType = &Get<Text>("Content/SkillType");
    _skillDesc = &Get<Text>("Content/SkillDesc");
    AddButtonListener("Image", &SkillDialogCtrl::Hide);
    Hide();
}

std::string SkillDialogCtrl::SkillTypeText(int skillId) {
    return fmt::format("【{}】", KindOf(skillId).label);
}

std::string SkillDialogCtrl::SkillDescText(int skillId) {
    const SkillKind& kind = KindOf(skillId);
    if (kind.label.empty()) return {};
    const std::string& desc = Skills().GetSkillData(skillId).skillDesc;
    if (!kind.showsCd) return desc;
    return fmt::format("{}。冷却时间 {}", desc, GameUtils::FormatFixed(Skills().GetCd(skillId), 1));
}

void SkillDialogCtrl::Show(int skillId) {
    _skillName->SetText(Skills().GetSkillData(skillId).skillName);
    _skillIcon->SetSprite(Skills().GetSkillSprite(skillId));
    _skillType->SetText(SkillTypeText(skillId));
    _skillDesc->SetText(SkillDescText(skillId));
    Show();
}

}  // namespace kelvarin
