#pragma once

#include <vector>

#include "data/player/Resource.h"
#include "data/roles/Role.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/RowPool.h"
#include "framework/ui/UICtrl.h"
#include "widgets/RewardWindowCtrl.h"

namespace kelvarin {

/// Experience that one role won in battles fought while the player was away.
struct OffLineExperience {
    int roleId = 0;
    float experience = 0;
    /// Troops and heroes take it as their kind's, the player's hero as its class's; the others take none.
    RoleType roleType{};

    bool operator==(const OffLineExperience&) const = default;
};

/// The resources that the buildings gathered while the player was away. Nothing is credited until the button is
/// pressed; an offer that comes while one is still waiting is added to it.
class RewardResourceCtrl : public RewardWindowCtrl {
public:
    void Init();
    using RewardWindowCtrl::Show;
    void Show(const ResourceConsume& resourceConsume, int seconds);
    /// The whole time away that the offer waiting to be claimed was earned in; 0 when none waits.
    int WaitingSeconds() const { return GetNode().IsActive() ? _seconds : 0; }
    void GetResource();
    /// Closes the dialog too, unless its other panel is open.
    void Hide();

private:
    Text* _jinqianText = nullptr;
    Text* _mucaiText = nullptr;
    Text* _tiekuangText = nullptr;
    Text* _liangshiText = nullptr;
    Text* _desc = nullptr;
    /// Says so when no amount is above 0.
    Node* _empty = nullptr;
    ResourceConsume _resourceConsume;
    /// The whole time away that the amounts were earned in.
    int _seconds = 0;
};

/// One role's experience from battles fought while away: its portrait and the amount.
class OffLineExperienceItem : public Component {
public:
    void Init();
    void Show(const OffLineExperience& offLineExperience);
    void Hide() { GetNode().SetActive(false); }

private:
    Image* _image = nullptr;
    Text* _text = nullptr;
};

/// What battles fought while away used up and the experience they won; the button takes both.
class RewardBattleCtrl : public RewardWindowCtrl {
public:
    void Init();
    using RewardWindowCtrl::Show;
    void Show(const ResourceConsume& consume, const std::vector<OffLineExperience>& offLineExperiences, int seconds);
    void GetExperience();
    /// Closes the whole dialog.
    void Hide();

private:
    Text* _jinqian = nullptr;
    Text* _liangshi = nullptr;
    Text* _hunshi = nullptr;
    Text* _desc = nullptr;
    RowPool<OffLineExperienceItem> _offLineExperienceItems;
    /// Only the money, grain and soul stones are spent.
    ResourceConsume _consume;
    std::vector<OffLineExperience> _offLineExperiences;
};

/// What the player earned while away, in one of two panels. It has no close button: the claim closes it, and an offer
/// left unclaimed is lost.
class OffLineRewardDialogCtrl : public UICtrl {
public:
    void Init() override;
    void ResourceDialog(const ResourceConsume& resourceConsume, int seconds);
    void BattleDialog(const ResourceConsume& consume, const std::vector<OffLineExperience>& offLineExperiences,
                      int seconds);
    /// Hides the dialog once neither panel is open.
    void Close();
    int WaitingSeconds() const { return _rewardResource->WaitingSeconds(); }

    /// "离线时间：…", with a note when the time away was more than the income counts.
    static std::string Description(int seconds);

private:
    RewardResourceCtrl* _rewardResource = nullptr;
    RewardBattleCtrl* _rewardBattle = nullptr;
};

}  // namespace kelvarin
