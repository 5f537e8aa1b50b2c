/*
 * Drives two kinds of skill icon: one only shows a skill, the other also adds it to the player's
 * skills or removes it. Init must run before Show, as it finds the nodes that Show writes to. Show
 * stores the skill id and the tap handlers read it later, so an item that is shown again acts on
 * its latest skill.
 */
#include "dialogs/SkillItem.h"

#include "data/player/GameManager.h"
#include "data/skills/SkillManager.h"
#include "dialogs/DialogManager.h"
#include "engine/ui/Button.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

void SkillItem::Init() {
    _skillImage = &Get<Image>();
    _zhuangbei = &At("Icon");
    Get<Button>().onClick.Add([this] { ShowSkillInfo(); });
    Hide();
}

void SkillItem::Show(int skillId, bool showZhuangbei) {
    _skillId = skillId;
    _skillImage->SetSprite(Skills().GetSkillSprite(skillId));
    _zhuangbei->SetActive(showZhuangbei);
    GetNode().SetActive(true);
}

void SkillItem::ShowSkillInfo() const {
    Dialogs().SkillDialog(_skillId);
}

void SkillSelectItem::Init() {
    _skillImage = &Get<Image>();
    _selectedImage = &At("Selected");
    _name = &Get<Text>("Name");
    auto& press = Get<ButtonPress>();
    press.onClick.Add([this] { SelectSkill(); });
    press.onPress.Add([this] { ShowSkill(); });
    Hide();
}

void SkillSelectItem::Show(int skillId, bool isSelected) {
    _skillId = skillId;
    _isSelected = isSelected;
    _skillImage->SetSprite(Skills().GetSkillSprite(skillId));
    _name->SetText(Skills().SkillName(skillId));
    RefreshSelected();
    GetNode().SetActive(true);
}

void SkillSelectItem::RefreshSelected() {
    _selectedImage->SetActive(_isSelected);
}

void SkillSelectItem::ShowSkill() const {
    Dialogs().SkillDialog(_skillId);
}

void SkillSelectItem::SelectSkill() {
    GameManager& game = Game();
    // The limit only stops adding: with MaxSkill at 4 and four skills taken, a tap on a fifth does
    // nothing, but a selected one can still be removed.
    if (!_isSelected && std::ssize(game.player->skills) >= game.MaxSkill()) return;
    if (_isSelected) {
        game.RemoveSkill(_skillId);
    } else {
        game.AddSkill(_skillId);
    }
    _isSelected = !_isSelected;
    RefreshSelected();
    // Sent last, so that listeners find the player's skills already changed.
    Events().Emit(EventText::RefreshSkillSelect);
}

}  // namespace kelvarin
