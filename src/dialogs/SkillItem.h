#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/touch/ButtonPress.h"

namespace kelvarin {

/// A skill's icon; the mark tells a skill that a worn piece brings. A tap tells what the skill does.
class SkillItem : public Component {
public:
    void Init();
    void Show(int skillId, bool showZhuangbei);
    void Hide() { GetNode().SetActive(false); }
    void ShowSkillInfo() const;

private:
    int _skillId = 0;
    Node* _zhuangbei = nullptr;
    Image* _skillImage = nullptr;
};

/// A learned skill in the choice of the hero's skills: a tap equips or takes it off, a long press tells what it does.
class SkillSelectItem : public Component {
public:
    void Init();
    void Show(int skillId, bool isSelected);
    void Hide() { GetNode().SetActive(false); }
    void RefreshSelected();
    void ShowSkill() const;
    void SelectSkill();

private:
    int _skillId = 0;
    bool _isSelected = false;
    Image* _skillImage = nullptr;
    Node* _selectedImage = nullptr;
    Text* _name = nullptr;
};

}  // namespace kelvarin
