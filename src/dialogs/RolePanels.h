#pragma once

#include <memory>

#include "data/rewards/VideoReward.h"
#include "data/roles/Role.h"
#include "data/roles/RoleAttr.h"
#include "dialogs/SkillItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/RowPool.h"

namespace kelvarin {

/// Spends an owned role's points on its three attributes, one a tap or many after a long press, and gives them all
/// back for a video.
class AddPointWindow : public Component {
public:
    void Init();
    void Show(std::shared_ptr<const Role> role);
    void Hide() { GetNode().SetActive(false); }
    void Update() override;

    /// What the reset gives back: the level's points, and the one of 勇者.
    int ResetPoints() const;

private:
    void Refresh();
    void AddPoint(AttrType attrType);
    void ShowAddPointMultiple(AttrType attrType);
    void AddPointMultipleClick();
    void CloseAddPointMultiple() { _addPointMultiple->SetActive(false); }
    void ResetBtn();
    void ResetPlayerPoint();
    /// Tells the toast line and the city log, and lets the role dialog refresh.
    void Announce(std::string_view what);

    std::shared_ptr<const Role> _role;
    AttrType _addpointMultipleType = AttrType::力量;
    Text* _pointText = nullptr;
    std::array<Text*, 3> _descs{};
    std::array<Text*, 3> _names{};
    Node* _addPointMultiple = nullptr;
    Text* _addPointDesc = nullptr;
    Text* _addPointMultipleCount = nullptr;
    Slider* _addPointSlider = nullptr;
    VideoReward _reset;
};

/// Everything that an owned role takes into a fight: its attributes and a line for each passive it has.
class MoreInfo : public Component {
public:
    void Init();
    void Show(const Role& role);
    void Hide() { GetNode().SetActive(false); }

    static std::vector<std::string> Lines(const Role& role);

private:
    Image* _roleImage = nullptr;
    Text* _roleName = nullptr;
    Node* _content = nullptr;
    const Template* _line = nullptr;
    std::vector<Text*> _texts;
};

/// Which of the learned skills the hero takes into a fight, up to the limit.
class SwitchSkillWindow : public Component {
public:
    void Init();
    void LoadListener();
    void Show();
    void Hide() { GetNode().SetActive(false); }
    void RefreshText();
    void CancelAll();
    void ShowDialog();

private:
    Text* _title = nullptr;
    RowPool<SkillSelectItem> _skillSelectItems;
};

}  // namespace kelvarin
