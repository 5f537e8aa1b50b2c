#pragma once

#include "data/rewards/VideoReward.h"
#include "data/roles/RoleAttr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// The start of a new game: the story, printed a character at a time, then the hero, with five points to spend, the
/// starting skill and a second one to roll for a video.
class GameStartDialogCtrl : public UICtrl {
public:
    /// Ends by showing the story.
    void Init() override;
    void Show() override;
    void Update() override;

private:
    Routine ShowContent();
    void RoleContentShow();
    void RefreshRandomSkill();
    void AddPoint(AttrType type);
    void SubPoint(AttrType type);
    int& Points(AttrType type);
    void EnterGame();
    void GameStart(int index);

    Node* _textContent = nullptr;
    Node* _roleContent = nullptr;
    Text* _text = nullptr;
    Node* _skip = nullptr;
    Node* _next = nullptr;
    Text* _pointText = nullptr;
    Text* _liliangPointText = nullptr;
    Text* _minjiePointText = nullptr;
    Text* _zhiliPointText = nullptr;
    Image* _roleImage = nullptr;
    int _point = 5;
    int _liliangPoint = 0;
    int _minjiePoint = 0;
    int _zhiliPoint = 0;
    int _skillId = 22;
    int _randomSkillId = 0;
    Image* _skillImage = nullptr;
    Text* _skillName = nullptr;
    Image* _randomSkillImage = nullptr;
    Node* _randomSkillUnknown = nullptr;
    Text* _randomSkillName = nullptr;
    /// Set by the skip button, and once the story is told.
    bool _isShip = false;
    VideoReward _randomSkill;
};

}  // namespace kelvarin
