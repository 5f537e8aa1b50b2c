#pragma once

#include <memory>

#include "dialogs/RolePanels.h"
#include "dialogs/SkillItem.h"
#include "dialogs/StatBox.h"
#include "framework/ui/RowPool.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// One role: a kind of the role table at the player's level of it, or an owned hero with its experience, points and
/// skills, and the way to its points, its skill choice and its full stats.
class RoleDialogCtrl : public UICtrl {
public:
    void Init() override;
    void AddListener();
    using UICtrl::Show;
    /// A kind, which the player need not own.
    void Show(int roleId);
    /// The hero, or a recruited hero.
    void Show(const Role& role);

    /// How the two views write the attack speed: the kind view cuts, the owned view rounds.
    static std::string AtkSpeedText(float atkSpeed, bool owned);
    static std::string AtkRangeText(float atkRange, bool owned);

private:
    void Show(std::shared_ptr<const Role> role);
    void ShowRoleByRoleId(int roleId);
    void ShowRoleByRole(const Role& role);
    void ShowHeader(int roleId);
    void ShowStats(const RoleAttr& attr, bool owned);
    void ShowExperience(int level, float experience);
    void RefreshSkill();
    void RefreshRoleInfo();

    int _roleId = 0;
    /// Empty in the kind view.
    std::shared_ptr<const Role> _role;
    RowPool<SkillItem> _skillItems;
    AddPointWindow* _addPointWindow = nullptr;
    SwitchSkillWindow* _switchSkillWindow = nullptr;
    MoreInfo* _moreInfo = nullptr;

    Image* _roleImage = nullptr;
    Text* _title = nullptr;
    Text* _desc = nullptr;
    Node* _descBox = nullptr;
    Node* _hero = nullptr;
    Text* _heroText = nullptr;
    Image* _experienceBar = nullptr;
    Text* _experienceText = nullptr;
    Image* _raceIcon = nullptr;
    Text* _raceText = nullptr;
    Image* _positionIcon = nullptr;
    Text* _positionText = nullptr;
    Node* _playerDesc = nullptr;
    StatBox _stats;
    Node* _showMore = nullptr;
    Node* _switch = nullptr;
    Text* _skillTitle = nullptr;
    std::array<Node*, 3> _attrBoxes{};
    std::array<Text*, 3> _attrTexts{};
    Node* _renkou = nullptr;
    Text* _renkouText = nullptr;
    Node* _addPoint = nullptr;
    Text* _addPointText = nullptr;
};

}  // namespace kelvarin
