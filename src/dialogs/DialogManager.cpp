/*
 * Gives the rest of the game one place to open dialogs and messages. Init builds each dialog from
 * its prefab through Make and keeps the pointer; LoadListener then connects those that react to
 * events. Most of the methods after that pass their arguments to one dialog. The exceptions
 * compose text about a finished building, challenge, exploration or recruit and also emit it as a
 * CityLog event, or, in OpenItemCell, choose the item dialog that fits an entry and the purpose of
 * the tap.
 */
#include "dialogs/DialogManager.h"

#include <fmt/ranges.h>

#include "data/cities/CityManager.h"
#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "dialogs/AchieveDialogCtrl.h"
#include "dialogs/AtkTypeDialogCtrl.h"
#include "dialogs/BattleInfoDialogCtrl.h"
#include "dialogs/BeibaoDialogCtrl.h"
#include "dialogs/ChuansongDialogCtrl.h"
#include "dialogs/DuihuanDialogCtrl.h"
#include "dialogs/EquipDialogCtrl.h"
#include "dialogs/GiftDialogCtrl.h"
#include "dialogs/ItemDialogCtrl.h"
#include "dialogs/LixianGuajiDialogCtrl.h"
#include "dialogs/RewardDialogCtrl.h"
#include "dialogs/RoleDialogCtrl.h"
#include "dialogs/SkillDialogCtrl.h"
#include "dialogs/TransmitDialogCtrl.h"
#include "dialogs/ZhengbeiDialogCtrl.h"
#include "framework/events/EventManager.h"
#include "framework/ui/UIMgr.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

/// One line for each thing that a success opens, as "解锁建筑 name".
void AddUnlocks(std::vector<std::string>& lines, std::string_view what, const std::vector<int>& ids,
                const auto& nameOf) {
    // Adds nothing for an empty list, so callers can test `lines` to see whether there is news.
    // With `what` as 建筑 and two ids it adds two lines, each "解锁建筑 " and a highlighted name.
    for (const int id : ids) lines.push_back(fmt::format("解锁{} {}", what, GameUtils::Highlight(nameOf(id))));
}

}  // namespace

// The name is the prefab's file name under Prefabs/UI/Prompt. If the window is not a Ctrl, the
// cast gives null, Init is not called and null is returned.
template <class Ctrl>
Ctrl* DialogManager::Make(std::string_view name) {
    auto* dialog = dynamic_cast<Ctrl*>(
        UIMgr::Instance().ShowUIWindow("Prefabs/UI/Prompt/" + std::string(name), CanvasLayer::Prompt));
    if (dialog) dialog->Init();
    return dialog;
}

// A member is set only after its dialog's own Init has returned. Code in such an Init therefore
// cannot reach its own dialog, or one further down this list, through the manager.
void DialogManager::Init() {
    _giftDialogCtrl = Make<GiftDialogCtrl>("GiftDialog");
    _achieveDialogCtrl = Make<AchieveDialogCtrl>("AchieveDialog");
    _chuansongDialogCtrl = Make<ChuansongDialogCtrl>("ChuansongDialog");
    _rewardDialogCtrl = Make<RewardDialogCtrl>("RewardDialog");
    _offLineRewardDialogCtrl = Make<OffLineRewardDialogCtrl>("OffLineRewardDialog");
    _transmitDialogCtrl = Make<TransmitDialogCtrl>("TransmitDialog");
    _zhengbeiDialogCtrl = Make<ZhengbeiDialogCtrl>("ZhengbeiDialog");
    _beibaoDialogCtrl = Make<BeibaoDialogCtrl>("BeibaoDialog");
    _lixianGuajiDialogCtrl = Make<LixianGuajiDialogCtrl>("LixianGuajiDialog");
    _battleInfoDialogCtrl = Make<BattleInfoDialogCtrl>("BattleInfoDialog");
    _duihuanDialogCtrl = Make<DuihuanDialogCtrl>("DuihuanDialog");
    _roleDialogCtrl = Make<RoleDialogCtrl>("RoleDialog");
    _equipDialogCtrl = Make<EquipDialogCtrl>("EquipDialog");
    _itemDialogCtrl = Make<ItemDialogCtrl>("ItemDialog");
    _skillDialogCtrl = Make<SkillDialogCtrl>("SkillDialog");
    _atkTypeDialogCtrl = Make<AtkTypeDialogCtrl>("AtkTypeDialog");
    _showCtrl = Make<ShowCtrl>("Show");
    _dialogCtrl = Make<DialogCtrl>("Dialog");
    _textPromptDialogCtrl = Make<TextPromptDialogCtrl>("TextPromptDialog");
    _confirmCtrl = Make<ConfirmDialogCtrl>("ConfirmDialog");
    _fadeOutDialogCtrl = Make<FadeOutDialogCtrl>("FadeOutDialog");
}

// Uses the pointers that Init sets, so it has to come after it. A dialog that gains an AddListener
// method needs a line here, or its handlers are never connected by the manager.
void DialogManager::LoadListener() {
    _roleDialogCtrl->AddListener();
    _equipDialogCtrl->AddListener();
    _rewardDialogCtrl->AddListener();
    _transmitDialogCtrl->AddListener();
    _achieveDialogCtrl->AddListener();
    _beibaoDialogCtrl->AddListener();
    _duihuanDialogCtrl->AddListener();
    _chuansongDialogCtrl->AddListener();
}

void DialogManager::Prompt(std::string_view content) {
    _showCtrl->Show(content);
}

void DialogManager::Prompt(ResourceType type) {
    // The order has to follow the numbering of ResourceType, whose value is the index: 0 gives
    // 金钱不足 and 3 gives 食物不足.
    static constexpr std::array<std::string_view, 4> shortages{"金钱不足", "木材不足", "铁矿不足", "食物不足"};
    const auto index = static_cast<std::size_t>(type);
    // Resources numbered 4 or higher have no message and show nothing. A negative value would turn
    // into a huge unsigned index and be dropped as well.
    if (index < shortages.size()) Prompt(shortages[index]);
}

void DialogManager::Dialog(std::string_view content) {
    // Takes a short prompt off the screen first, so that it does not stay up together with the
    // dialog.
    _showCtrl->Hide();
    _dialogCtrl->Show(content);
}

// Within this class the name Text means this method and hides the widget type of the same name.
void DialogManager::Text(std::string_view log) {
    _textPromptDialogCtrl->ShowPopup(log);
}

// The callback is moved on to the confirm dialog, which runs it later. Whatever it captures has to
// last until then or be checked when it runs.
void DialogManager::Confirm(std::string_view text, ConfirmCallBack callBack, int index) {
    _confirmCtrl->Show(text, std::move(callBack), index);
}

void DialogManager::FadeOut(float fadeOutTime) {
    _fadeOutDialogCtrl->Show(fadeOutTime);
}

// The city id plays no part. The dialog appears only if the building opens others, while the popup
// and the log entry come each time.
void DialogManager::BuildPrompt(int /*cityId*/, int buildItemId) {
    const CityManager& cities = Cities();
    std::vector<std::string> lines;
    AddUnlocks(lines, "建筑", cities.BuildPostpositionBuildIds(buildItemId),
               [&](int id) { return cities.BuildItemName(id); });
    // A blank line separates the unlocks, as each is joined to the next by two line breaks.
    if (!lines.empty()) Dialog(fmt::format("{}", fmt::join(lines, "\n\n")));

    const std::string done = cities.BuildItemName(buildItemId) + "建造完成";
    Text(done);
    Events().Emit(EventText::CityLog, done);
}

// Has to run before the success is recorded: once IsChallenged is true, the description and
// unlocks are left out and just the plain success line remains.
void DialogManager::ChallengeDialog(int challengeId) {
    const CityManager& cities = Cities();
    const ChallengeData& challenge = cities.challengeDatas[challengeId];
    std::vector<std::string> lines;
    if (!Game().IsChallenged(challengeId)) {
        if (!challenge.challengeSuccessDesc.empty()) lines.push_back(challenge.challengeSuccessDesc);
        AddUnlocks(lines, "建筑", cities.ChallengePostpositionBuildIds(challengeId),
                   [&](int id) { return cities.BuildItemName(id); });
        AddUnlocks(lines, "挑战", cities.ChallengePostpositionChallengeIds(challengeId),
                   [&](int id) { return cities.ChallengeName(id); });
        AddUnlocks(lines, "探索", cities.ChallengePostpositionTansuoIds(challengeId),
                   [&](int id) { return cities.TansuoName(id); });
    }
    // The plain line covers two cases: a repeated success, and a first one that has neither a
    // description nor anything to unlock.
    Dialog(lines.empty() ? GameUtils::Highlight(challenge.challengeName) + " 挑战成功"
                         : fmt::format("{}", fmt::join(lines, "\n\n")));

    const std::string done = challenge.challengeName + "挑战成功";
    Text(done);
    Events().Emit(EventText::CityLog, done);
}

// Works like ChallengeDialog and likewise has to run before the exploration is recorded. Here the
// unlocks come from the exploration's own lists, and the success goes to the dialog and the log
// without a popup.
void DialogManager::TansuoDialog(int tansuoId) {
    const CityManager& cities = Cities();
    const TansuoData& tansuo = cities.tansuoDatas[tansuoId];
    std::vector<std::string> lines;
    if (!Game().IsTansuoed(tansuoId)) {
        if (!tansuo.tansuoSuccessDesc.empty()) lines.push_back(tansuo.tansuoSuccessDesc);
        AddUnlocks(lines, "建筑", cities.TansuoPostpositionBuildIds(tansuoId),
                   [&](int id) { return cities.BuildItemName(id); });
        AddUnlocks(lines, "挑战", cities.TansuoPostpositionChallengeIds(tansuoId),
                   [&](int id) { return cities.ChallengeName(id); });
        AddUnlocks(lines, "探索", cities.TansuoPostpositionTansuoIds(tansuoId),
                   [&](int id) { return cities.TansuoName(id); });
    }
    Dialog(lines.empty() ? GameUtils::Highlight(tansuo.tansuoName) + " 探索成功"
                         : fmt::format("{}", fmt::join(lines, "\n\n")));
    Events().Emit(EventText::CityLog, tansuo.tansuoName + "探索成功");
}

// One string serves both the popup and the city log, so the two read the same.
void DialogManager::ZhaomuPrompt(int roleId) {
    const std::string joined = Roles().RoleName(roleId) + "加入";
    Text(joined);
    Events().Emit(EventText::CityLog, joined);
}

void DialogManager::BattleRoleInfo(const std::vector<Armies>& challengeRoleDatas, BattleInfoDialogType type) {
    _battleInfoDialogCtrl->Show(challengeRoleDatas, type);
}

void DialogManager::EquipDialog(const Role& role) {
    _equipDialogCtrl->Show(role);
}

// Takes the queue by value and moves it on, so the caller's own queue stays as it was unless it
// was moved in.
void DialogManager::RewardDialog(std::queue<RewardData> showRewardDatas) {
    _rewardDialogCtrl->Show(std::move(showRewardDatas));
}

// The form with experience entries opens the battle view of the offline reward; the form below,
// without them, opens the resource view of the same dialog.
void DialogManager::OffLineReward(const ResourceConsume& consume,
                                  const std::vector<OffLineExperience>& offLineExperiences, int seconds) {
    _offLineRewardDialogCtrl->BattleDialog(consume, offLineExperiences, seconds);
}

void DialogManager::OffLineReward(const ResourceConsume& resourceConsume, int seconds) {
    _offLineRewardDialogCtrl->ResourceDialog(resourceConsume, seconds);
}

void DialogManager::LixianDialogShow() {
    // Without stored offline data the dialog is not opened, and a message takes its place.
    if (!Game().lixianData) return Dialog("暂时战斗离线奖励数据");
    _lixianGuajiDialogCtrl->Show();
}

void DialogManager::ShowArmy() {
    _zhengbeiDialogCtrl->ShowArmy();
}

void DialogManager::ShowHero() {
    _zhengbeiDialogCtrl->ShowHero();
}

void DialogManager::ItemDialog(int itemId, bool ableDelete, bool ableLock) {
    _itemDialogCtrl->Show(itemId, ableDelete, ableLock);
}

// The number is an equip id, not an item id as in ItemDialog. The overload below takes the piece
// itself instead of an id.
void DialogManager::OnlyEquipItemDialog(int equipId, bool ableDelete, bool ableLock) {
    _itemDialogCtrl->OnlyShowEquip(equipId, ableDelete, ableLock);
}

void DialogManager::OnlyEquipItemDialog(const EquipItem& equipItem) {
    _itemDialogCtrl->OnlyShowEquip(equipItem);
}

void DialogManager::EquipItemDialog(int equipId) {
    _itemDialogCtrl->ShowEquip(equipId);
}

void DialogManager::EquipItemChangeDialog(int equipId, int equipIndex) {
    _itemDialogCtrl->ShowChangeEquip(equipId, equipIndex);
}

// The callback is moved into the item dialog. The version for equipment below takes an equip id
// and also says whether locking is offered.
void DialogManager::ItemSelectDialog(int itemId, SelectItemCallBack selectItemCallBack) {
    _itemDialogCtrl->ItemShowCallBack(itemId, std::move(selectItemCallBack));
}

void DialogManager::EquipSelectDialog(int equipId, SelectItemCallBack selectItemCallBack, bool ableLock) {
    _itemDialogCtrl->EquipShowCallBack(equipId, std::move(selectItemCallBack), ableLock);
}

void DialogManager::ShowBeibao() {
    _beibaoDialogCtrl->Show();
}

void DialogManager::GiftShow() {
    _giftDialogCtrl->Show();
}

void DialogManager::AchieveShow() {
    _achieveDialogCtrl->Show();
}

void DialogManager::DuihuanShow() {
    _duihuanDialogCtrl->Show();
}

void DialogManager::ChuansongShow() {
    _chuansongDialogCtrl->Show();
}

void DialogManager::Transmit() {
    _transmitDialogCtrl->Show();
}

void DialogManager::OpenItemCell(const ItemCollection& entry, ItemClickType clickType,
                                 const SelectItemCallBack& select) {
    // Equipment by its equip id, anything else by its item id; a piece is known by the entry's own type.
    const bool isEquip = Items().IsEquip(entry.itemType);
    // Without a default, a compiler can warn when a new ItemClickType has no case. A value outside
    // these four opens nothing.
    switch (clickType) {
        case ItemClickType::仅查看:
            return isEquip ? OnlyEquipItemDialog(entry.equipId, false, false) : ItemDialog(entry.itemId, false, false);
        // Only equipment is treated differently from 仅查看 here; other items still open without
        // selling or locking.
        case ItemClickType::装备:
            return isEquip ? EquipItemDialog(entry.equipId) : ItemDialog(entry.itemId, false, false);
        case ItemClickType::选择:
            // The one case that uses `select`. It arrives by reference and is copied into the
            // chosen method's parameter, so the dialog does not depend on the caller's object.
            return isEquip ? EquipSelectDialog(entry.equipId, select, true) : ItemSelectDialog(entry.itemId, select);
        case ItemClickType::可删除:
            // The two flags are ableDelete and ableLock, both on, where 仅查看 passes both as false.
            return isEquip ? OnlyEquipItemDialog(entry.equipId, true, true) : ItemDialog(entry.itemId, true, true);
    }
}

// Two ways in: by id here, or with the Role object below. The argument's type picks the overload
// in the role dialog.
void DialogManager::RoleDialog(int roleId) {
    _roleDialogCtrl->Show(roleId);
}

void DialogManager::RoleDialog(const Role& role) {
    _roleDialogCtrl->Show(role);
}

void DialogManager::SkillDialog(int skillId) {
    _skillDialogCtrl->Show(skillId);
}

// This method and those down to ShowTipo share one card dialog, so each call replaces what the
// card showed before.
void DialogManager::AtkTypeShow(AtkType atkType) {
    _atkTypeDialogCtrl->Show(atkType);
}

void DialogManager::DefTypeShow(DefType defType) {
    _atkTypeDialogCtrl->Show(defType);
}

void DialogManager::LevelShow() {
    _atkTypeDialogCtrl->ShowLv();
}

void DialogManager::ShowHp() {
    _atkTypeDialogCtrl->ShowHp();
}

void DialogManager::ShowAtkSpeed() {
    _atkTypeDialogCtrl->ShowAtkSpeed();
}

void DialogManager::ShowAtkRange() {
    _atkTypeDialogCtrl->ShowAtkRange();
}

void DialogManager::ShowRenkou() {
    _atkTypeDialogCtrl->ShowRenkou();
}

// For the three attributes the caller supplies what one point gives, since the card has no role to
// work it out from.
void DialogManager::ShowLiliang(std::string_view text) {
    _atkTypeDialogCtrl->ShowLiliang(text);
}

void DialogManager::ShowMinjie(std::string_view text) {
    _atkTypeDialogCtrl->ShowMinjie(text);
}

void DialogManager::ShowTipo(std::string_view text) {
    _atkTypeDialogCtrl->ShowTipo(text);
}

}  // namespace kelvarin
