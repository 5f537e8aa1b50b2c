/*
 * Presents what happened while the player was away on two panels of one dialog: resources gathered
 * by buildings, and the experience and costs of battles. ResourceDialog and BattleDialog open the
 * dialog and fill their panel, which keeps the amounts until its button applies them to the game.
 * Applying empties the stored amounts first, so they count once. Hiding the resource panel calls
 * back into Close, which hides the dialog when neither panel is active.
 */
#include "dialogs/OffLineRewardDialogCtrl.h"

#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "engine/ui/Button.h"
#include "framework/Param.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

// Seconds in an hour, to compare an absence in seconds with a limit in hours.
constexpr int hour = 3600;

/// What battles used up reads as taken away, unless it is nothing.
std::string Spent(int amount) {
    // Amounts spent are held as positive numbers, and the minus sign is added for display only.
    return amount == 0 ? "0" : "-" + GameUtils::FormatValue(amount);
}

ResourceConsume Added(const ResourceConsume& a, const ResourceConsume& b) {
    // The values are matched by position, not by name. All are amounts of the same kind, so
    // swapping two would still compile and would mix up the resources.
    return {Sum(a.jinqian, b.jinqian), Sum(a.mucai, b.mucai), Sum(a.liangshi, b.liangshi), Sum(a.tiekuang, b.tiekuang),
            Sum(a.hunshi, b.hunshi)};
}

}  // namespace

std::string OffLineRewardDialogCtrl::Description(int seconds) {
    std::string text = "离线时间：" + GameUtils::TimeFormat(ToFloat(seconds));
    // The full absence is shown even beyond the limit; only the note is added. With a limit of 8
    // hours, 28800 seconds show no note and 28801 do.
    if (seconds > Param::offlineHour * hour) text += fmt::format("\n（已达上限{}小时）", Param::offlineHour);
    return text;
}

void RewardResourceCtrl::Init() {
    _jinqianText = &Get<Text>("Content/金钱/Count");
    _mucaiText = &Get<Text>("Content/木材/Count");
    _tiekuangText = &Get<Text>("Content/铁矿/Count");
    _liangshiText = &Get<Text>("Content/粮食/Count");
    _desc = &Get<Text>("Desc");
    _empty = &At("Empty");
    Get<Text>("Note").SetText(fmt::format("建筑离线时照常采集，最多累计{}小时；领取后计入资源", Param::offlineHour));
    Get<Button>("Button").onClick.Add([this] { GetResource(); });
    // This already runs the overridden Hide, which reaches the parent dialog and its Close, so the
    // dialog must know both panels by now.
    Hide();
}

// An active panel means that an offer has not been taken yet. If 100 money over 600 seconds is
// waiting, 50 over 300 more makes 150 over 900; on a hidden panel the new offer simply replaces
// the old values.
void RewardResourceCtrl::Show(const ResourceConsume& resourceConsume, int seconds) {
    // An offer still waiting was earned too: the new one comes on top of it.
    const bool waiting = GetNode().IsActive();
    _resourceConsume = waiting ? Added(_resourceConsume, resourceConsume) : resourceConsume;
    _seconds = waiting ? Sum(_seconds, seconds) : seconds;

    _desc->SetText(OffLineRewardDialogCtrl::Description(_seconds));
    const std::pair<Text*, int> rows[] = {{_jinqianText, _resourceConsume.jinqian},
                                          {_mucaiText, _resourceConsume.mucai},
                                          {_tiekuangText, _resourceConsume.tiekuang},
                                          {_liangshiText, _resourceConsume.liangshi}};
    bool any = false;
    for (const auto& [text, amount] : rows) {
        // The count sits inside its row, so hiding the parent removes the whole row of a resource
        // that brought nothing.
        text->GetNode().Parent()->SetActive(amount > 0);
        text->SetText("x " + GameUtils::FormatValue(amount));
        any |= amount > 0;
    }
    // The note appears when none of the listed rows has a positive amount.
    _empty->SetActive(!any);
    Show();
}

// Pays out the whole stored sum in one call, including offers that were added while the panel
// waited.
void RewardResourceCtrl::GetResource() {
    // Taken once: a second tap before the panel is gone finds nothing left.
    Game().GetResource(std::exchange(_resourceConsume, {}));
    _seconds = 0;
    Hide();
}

void RewardResourceCtrl::Hide() {
    // The panel must be inactive before Close looks at it, otherwise Close would still find it
    // open and leave the dialog standing. The parent node has to carry the
    // OffLineRewardDialogCtrl.
    RewardWindowCtrl::Hide();
    GetNode().Parent()->GetComponent<OffLineRewardDialogCtrl>()->Close();
}

void OffLineExperienceItem::Init() {
    _image = &Get<Image>("Image");
    _text = &Get<Text>("Text");
    Hide();
}

void OffLineExperienceItem::Show(const OffLineExperience& offLineExperience) {
    _image->SetSprite(Roles().GetUISprite(offLineExperience.roleId));
    _text->SetText("+ " + GameUtils::FormatFixed(offLineExperience.experience, 2));
    GetNode().SetActive(true);
}

void RewardBattleCtrl::Init() {
    _jinqian = &Get<Text>("Resource/金钱/Count");
    _liangshi = &Get<Text>("Resource/粮食/Count");
    _hunshi = &Get<Text>("Resource/魂石/Count");
    _desc = &Get<Text>("Desc");
    _offLineExperienceItems.Bind(At("ScrollView/Viewport/Content"), "Prefabs/UI/Pendant/OffLineExperienceItem");
    Get<Button>("Button").onClick.Add([this] { GetExperience(); });
    Hide();
}

void RewardBattleCtrl::Show(const ResourceConsume& consume, const std::vector<OffLineExperience>& offLineExperiences,
                            int seconds) {
    // Copies are kept so that the button later applies the same amounts that are displayed now.
    _consume = consume;
    _offLineExperiences = offLineExperiences;
    _jinqian->SetText(Spent(consume.jinqian));
    _liangshi->SetText(Spent(consume.liangshi));
    _hunshi->SetText(Spent(consume.hunshi));
    _desc->SetText(OffLineRewardDialogCtrl::Description(seconds));
    _offLineExperienceItems.Fill(_offLineExperiences, &OffLineExperienceItem::Show);
    At("ScrollView/Empty").SetActive(_offLineExperiences.empty());
    Show();
}

void RewardBattleCtrl::GetExperience() {
    GameManager& game = Game();
    // Taken once: a second tap before the panel is gone finds nothing left.
    for (const OffLineExperience& entry : std::exchange(_offLineExperiences, {})) {
        // Troops and heroes share one way of gaining experience and the player role has another.
        // The last two types receive none, and listing them lets the compiler warn about a type
        // added later.
        switch (entry.roleType) {
            case RoleType::部队:
            case RoleType::英雄: game.AddArmyExperience(entry.roleId, entry.experience); break;
            case RoleType::玩家: game.AddPlayerExperience(entry.roleId, entry.experience); break;
            case RoleType::后勤:
            case RoleType::部队与后勤: break;
        }
    }
    // The costs are positive, so each is multiplied by -1 to be taken away. Soul stones are
    // limited to what is owned: with 30 owned and 50 spent, 30 go and 0 remain, and a balance
    // below zero loses nothing.
    const ResourceConsume spent = std::exchange(_consume, {});
    game.AddResource(ResourceType::金钱, Product(-1, spent.jinqian));
    game.AddResource(ResourceType::粮食, Product(-1, spent.liangshi));
    // Soul stones have no floor of their own, and a save with fewer than none would never be written again.
    game.AddHunshi(Product(-1, std::min(spent.hunshi, std::max(game.hunshi, 0))));
    Hide();
}

void RewardBattleCtrl::Hide() {
    RewardWindowCtrl::Hide();
    GetNode().Parent()->SetActive(false);
}

void OffLineRewardDialogCtrl::Init() {
    UICtrl::Init();
    // Both panels are looked up before either is initialised, because the resource panel's Init
    // ends in a Hide that makes Close read both pointers.
    _rewardResource = &Get<RewardResourceCtrl>("ResourceContent");
    _rewardBattle = &Get<RewardBattleCtrl>("BattleContent");
    _rewardResource->Init();
    _rewardBattle->Init();
    Hide();
}

void OffLineRewardDialogCtrl::ResourceDialog(const ResourceConsume& resourceConsume, int seconds) {
    UICtrl::Show();
    // The panel decides for itself whether this offer is new or adds to one still waiting.
    _rewardResource->Show(resourceConsume, seconds);
}

void OffLineRewardDialogCtrl::BattleDialog(const ResourceConsume& consume,
                                           const std::vector<OffLineExperience>& offLineExperiences, int seconds) {
    UICtrl::Show();
    _rewardBattle->Show(consume, offLineExperiences, seconds);
}

void OffLineRewardDialogCtrl::Close() {
    // With both panels open, taking the resources leaves the dialog up for the battle panel.
    if (!_rewardResource->GetNode().IsActive() && !_rewardBattle->GetNode().IsActive()) Hide();
}

}  // namespace kelvarin
