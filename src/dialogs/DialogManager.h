#pragma once

#include <queue>

#include "data/cities/BattleData.h"
#include "data/player/Resource.h"
#include "data/rewards/RewardData.h"
#include "data/roles/CombatTypes.h"
#include "data/roles/Role.h"
#include "dialogs/OffLineRewardDialogCtrl.h"
#include "framework/Messenger.h"
#include "framework/SceneSingleton.h"
#include "framework/dialogs/ConfirmDialogCtrl.h"
#include "framework/dialogs/DialogCtrl.h"
#include "framework/dialogs/FadeOutDialogCtrl.h"
#include "framework/dialogs/ShowCtrl.h"
#include "framework/dialogs/TextPromptDialogCtrl.h"
#include "widgets/ItemItem.h"

namespace kelvarin {

class AchieveDialogCtrl;
class AtkTypeDialogCtrl;
class BattleInfoDialogCtrl;
class BeibaoDialogCtrl;
class ChuansongDialogCtrl;
class DuihuanDialogCtrl;
class ItemDialogCtrl;
class LixianGuajiDialogCtrl;
class RoleDialogCtrl;
class SkillDialogCtrl;
enum class BattleInfoDialogType;
class EquipDialogCtrl;
class GiftDialogCtrl;
class RewardDialogCtrl;
class TransmitDialogCtrl;
class ZhengbeiDialogCtrl;

/// The one way to tell the player something or to open one of the game's dialogs. It makes every dialog once, at
/// start-up, on the Prompt layer; they are hidden and shown again for the life of the process.
class DialogManager : public SceneSingleton<DialogManager>,
                      public Messenger,
                      public RewardPresenter,
                      public ItemCellOpener {
public:
    /// Makes the dialogs, later ones above earlier ones.
    void Init();
    /// Each entry into the main scene empties the event bus; the dialogs that listen register again.
    void LoadListener();

    // Messages

    void Prompt(std::string_view content) override;
    void Prompt(ResourceType type);
    void Dialog(std::string_view content) override;
    void Text(std::string_view log) override;
    void Confirm(std::string_view text, ConfirmCallBack callBack, int index) override;
    void FadeOut(float fadeOutTime);

    // What a success opened: a dialog that lists it, and a line for the city log

    void BuildPrompt(int cityId, int buildItemId);
    void ChallengeDialog(int challengeId);
    void TansuoDialog(int tansuoId);
    void ZhaomuPrompt(int roleId);

    // The game's dialogs

    void BattleRoleInfo(const std::vector<Armies>& challengeRoleDatas, BattleInfoDialogType type);
    void RoleDialog(int roleId);
    void RoleDialog(const Role& role);
    void SkillDialog(int skillId);
    void AtkTypeShow(AtkType atkType);
    void DefTypeShow(DefType defType);
    void LevelShow();
    void ShowHp();
    void ShowAtkSpeed();
    void ShowAtkRange();
    void ShowRenkou();
    // `text` is what one point of the attribute gives the role.
    void ShowLiliang(std::string_view text);
    void ShowMinjie(std::string_view text);
    void ShowTipo(std::string_view text);
    void EquipDialog(const Role& role);
    void ItemDialog(int itemId, bool ableDelete, bool ableLock);
    void OnlyEquipItemDialog(int equipId, bool ableDelete, bool ableLock);
    void OnlyEquipItemDialog(const EquipItem& equipItem);
    void EquipItemDialog(int equipId);
    void EquipItemChangeDialog(int equipId, int equipIndex);
    void ItemSelectDialog(int itemId, SelectItemCallBack selectItemCallBack);
    void EquipSelectDialog(int equipId, SelectItemCallBack selectItemCallBack, bool ableLock);
    void ShowArmy();
    void ShowHero();
    void ShowBeibao();
    void GiftShow();
    void AchieveShow();
    void DuihuanShow();
    void ChuansongShow();
    void Transmit();
    void RewardDialog(std::queue<RewardData> showRewardDatas) override;
    /// What battles fought while away used up, and the experience they won.
    void OffLineReward(const ResourceConsume& consume, const std::vector<OffLineExperience>& offLineExperiences,
                       int seconds);
    /// What the buildings gathered in a time away of that many seconds.
    void OffLineReward(const ResourceConsume& resourceConsume, int seconds);
    /// The time away that an offer of the buildings' still waits for its claim for; 0 when none does.
    int OffLineSecondsWaiting() const { return _offLineRewardDialogCtrl->WaitingSeconds(); }
    /// The idle run that a save brought along, if it brought one.
    void LixianDialogShow();
    void OpenItemCell(const ItemCollection& entry, ItemClickType clickType, const SelectItemCallBack& select) override;

private:
    template <class Ctrl>
    Ctrl* Make(std::string_view name);

    GiftDialogCtrl* _giftDialogCtrl = nullptr;
    AchieveDialogCtrl* _achieveDialogCtrl = nullptr;
    ChuansongDialogCtrl* _chuansongDialogCtrl = nullptr;
    RewardDialogCtrl* _rewardDialogCtrl = nullptr;
    OffLineRewardDialogCtrl* _offLineRewardDialogCtrl = nullptr;
    TransmitDialogCtrl* _transmitDialogCtrl = nullptr;
    ZhengbeiDialogCtrl* _zhengbeiDialogCtrl = nullptr;
    BeibaoDialogCtrl* _beibaoDialogCtrl = nullptr;
    LixianGuajiDialogCtrl* _lixianGuajiDialogCtrl = nullptr;
    BattleInfoDialogCtrl* _battleInfoDialogCtrl = nullptr;
    DuihuanDialogCtrl* _duihuanDialogCtrl = nullptr;
    EquipDialogCtrl* _equipDialogCtrl = nullptr;
    ItemDialogCtrl* _itemDialogCtrl = nullptr;
    RoleDialogCtrl* _roleDialogCtrl = nullptr;
    SkillDialogCtrl* _skillDialogCtrl = nullptr;
    AtkTypeDialogCtrl* _atkTypeDialogCtrl = nullptr;
    ShowCtrl* _showCtrl = nullptr;
    DialogCtrl* _dialogCtrl = nullptr;
    TextPromptDialogCtrl* _textPromptDialogCtrl = nullptr;
    ConfirmDialogCtrl* _confirmCtrl = nullptr;
    FadeOutDialogCtrl* _fadeOutDialogCtrl = nullptr;
};

inline DialogManager& Dialogs() {
    return DialogManager::Instance();
}

}  // namespace kelvarin
