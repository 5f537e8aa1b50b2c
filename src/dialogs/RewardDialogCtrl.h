#pragma once

#include <queue>

#include "data/rewards/RewardData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrl.h"
#include "widgets/RewardWindowCtrl.h"

namespace kelvarin {

/// A hero who joined: the portrait, which opens the hero's page, and its name.
class RewardRoleCtrl : public RewardWindowCtrl {
public:
    void Init();
    using RewardWindowCtrl::Show;
    void Show(std::shared_ptr<Role> role);

private:
    std::shared_ptr<Role> _role;
    Image* _roleImage = nullptr;
    Text* _roleText = nullptr;
};

/// A piece of equipment that went into the inventory, named in its quality's colour.
class RewardEquipCtrl : public RewardWindowCtrl {
public:
    void Init();
    using RewardWindowCtrl::Show;
    void Show(int equipId);

private:
    int _equipId = 0;
    Image* _bgImage = nullptr;
    Image* _itemImage = nullptr;
    Text* _text = nullptr;
};

/// Items that went into the inventory, one view-only cell for each.
class RewardItemCtrl : public RewardWindowCtrl {
public:
    void Init();
    using RewardWindowCtrl::Show;
    void Show(const std::vector<ItemCollection>& itemCollections);

private:
    Node* _itemBox = nullptr;
};

/// The no-ad status, as the template says it.
class RewardNoadCtrl : public RewardWindowCtrl {
public:
    void Init();
};

/// A skill that was learned: its icon, which opens its page, and its name.
class RewardSkillCtrl : public RewardWindowCtrl {
public:
    void Init();
    using RewardWindowCtrl::Show;
    void Show(int skillId);

private:
    int _skillId = 0;
    Image* _skillImage = nullptr;
    Text* _skillName = nullptr;
};

/// What a grant has just given, one reward at a time. Each part's button moves on; after the last the dialog closes.
class RewardDialogCtrl : public UICtrl {
public:
    void Init() override;
    void AddListener();
    using UICtrl::Show;
    /// The queue takes the place of any rewards still waiting: those were given already.
    void Show(std::queue<RewardData> rewardDialogDatas);
    void RewardClose() { ShowRewardDatas(); }

private:
    void ShowRewardDatas();
    void ShowRole(std::shared_ptr<Role> role);
    void ShowEquip(int equipId);
    void ShowItem(const std::vector<ItemCollection>& itemCollections);
    void ShowNoAd();
    void ShowSkill(int skillId);
    void HideAllContent();

    RewardRoleCtrl* _rewardRole = nullptr;
    RewardItemCtrl* _rewardItem = nullptr;
    RewardEquipCtrl* _rewardEquip = nullptr;
    RewardNoadCtrl* _rewardNoad = nullptr;
    RewardSkillCtrl* _rewardSkill = nullptr;
    std::queue<RewardData> _rewardDatas;
};

}  // namespace kelvarin
