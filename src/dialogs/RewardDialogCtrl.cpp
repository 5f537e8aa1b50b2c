/*
 * Shows a queue of rewards one at a time, with a separate panel for each kind it handles.
 * RewardDialogCtrl::Show takes the queue, and ShowRewardDatas takes the front entry off it and
 * opens the panel that fits. The button in that panel emits RewardHide, which the dialog answers
 * by calling ShowRewardDatas again, until the queue is empty and the dialog hides. Init must run
 * before Show because it fetches the panels, and AddListener must run too, or a press does not
 * reach the dialog.
 */
#include "dialogs/RewardDialogCtrl.h"

#include "data/items/ItemManager.h"
#include "data/roles/RoleManager.h"
#include "data/skills/SkillManager.h"
#include "dialogs/DialogManager.h"
#include "engine/ui/Button.h"
#include "framework/ColorManager.h"
#include "framework/events/EventManager.h"
#include "widgets/ItemItem.h"

namespace kelvarin {

namespace {

/// Every part's "Button" moves on to the next reward.
void BindNext(Component& part) {
    part.Get<Button>("Button").onClick.Add([] { Events().Emit(EventText::RewardHide); });
}

}  // namespace

void RewardRoleCtrl::Init() {
    _roleImage = &Get<Image>("RoleImage");
    _roleText = &Get<Text>("Text");
    Get<Button>("RoleImage").onClick.Add([this] {
        // The role is empty until the first Show, so a press before then does nothing.
        if (_role) Dialogs().RoleDialog(*_role);
    });
    BindNext(*this);
}

// The role must not be null, as its id is read at once. The shared pointer is kept so that the
// portrait can still open the role after the queue entry is gone.
void RewardRoleCtrl::Show(std::shared_ptr<Role> role) {
    Show();
    _role = std::move(role);
    _roleImage->SetSprite(Roles().GetUISprite(_role->roleId));
    _roleText->SetText(Roles().RoleName(_role->roleId) + " 加入");
}

void RewardEquipCtrl::Init() {
    _bgImage = &Get<Image>("EquipItem");
    _itemImage = &Get<Image>("EquipItem/ItemImage");
    _text = &Get<Text>("Text");
    // The id is read when the button is pressed, so this one listener serves whichever equipment
    // was shown last.
    Get<Button>("EquipItem").onClick.Add([this] { Dialogs().OnlyEquipItemDialog(_equipId, false, false); });
    BindNext(*this);
}

void RewardEquipCtrl::Show(int equipId) {
    Show();
    _equipId = equipId;
    const ItemManager& items = Items();
    _bgImage->SetSprite(items.EquipLevelSprite(equipId));
    _itemImage->SetSprite(items.EquipItemUISprite(equipId));
    _text->SetText(fmt::format("获得 <color={}>{}</color>", ColorManager::ItemLevelColor(items.GetEquipLevel(equipId)),
                               items.EquipName(equipId)));
}

void RewardItemCtrl::Init() {
    _itemBox = &At("ItemBox/Viewport/Content");
    BindNext(*this);
}

void RewardItemCtrl::Show(const std::vector<ItemCollection>& itemCollections) {
    // The lambda holds its own copy of the list. The parameter refers to a local of
    // ShowRewardDatas that ends with that call, while Lend is still handed the lambda after the
    // first fill.
    const auto fill = [this, itemCollections] {
        ItemCells().Fill(*_itemBox, static_cast<int>(itemCollections.size()), itemCollections, ItemClickType::仅查看);
    };
    fill();
    Show();
    ItemCells().Lend(*_itemBox, fill);
}

void RewardNoadCtrl::Init() {
    BindNext(*this);
}

void RewardSkillCtrl::Init() {
    _skillImage = &Get<Image>("SkillImage");
    _skillName = &Get<Text>("SkillName");
    Get<Button>("SkillImage").onClick.Add([this] { Dialogs().SkillDialog(_skillId); });
    BindNext(*this);
    Hide();
}

void RewardSkillCtrl::Show(int skillId) {
    _skillId = skillId;
    _skillImage->SetSprite(Skills().GetSkillSprite(skillId));
    _skillName->SetText(Skills().SkillName(skillId));
    Show();
}

void RewardDialogCtrl::Init() {
    UICtrl::Init();
    _rewardDatas = {};
    _rewardRole = &Get<RewardRoleCtrl>("RoleContent");
    _rewardEquip = &Get<RewardEquipCtrl>("EquipContent");
    _rewardItem = &Get<RewardItemCtrl>("ItemContent");
    _rewardNoad = &Get<RewardNoadCtrl>("NoadContent");
    _rewardSkill = &Get<RewardSkillCtrl>("SkillContent");
    _rewardRole->Init();
    _rewardEquip->Init();
    _rewardItem->Init();
    _rewardNoad->Init();
    _rewardSkill->Init();
    Hide();
}

void RewardDialogCtrl::AddListener() {
    Events().AddListener(EventText::RewardHide, {this, &RewardDialogCtrl::RewardClose});
}

// An empty queue is accepted: the dialog is shown and ShowRewardDatas hides it again at once.
void RewardDialogCtrl::Show(std::queue<RewardData> rewardDialogDatas) {
    _rewardDatas = std::move(rewardDialogDatas);
    Show();
    ShowRewardDatas();
}

// With a piece of equipment and then a skill queued, the first call shows the equipment, the
// second shows the skill, and the third finds nothing left and hides the dialog.
void RewardDialogCtrl::ShowRewardDatas() {
    if (_rewardDatas.empty()) return Hide();
    // The entry is moved out before the pop, because the pop destroys the front element.
    const RewardData reward = std::move(_rewardDatas.front());
    _rewardDatas.pop();
    const auto& data = reward.rewardData;
    // Equipment and skills both carry an int, so only the reward type tells them apart. std::get
    // throws if the payload is not of the kind that the type promises.
    switch (reward.rewardType) {
        case RewardType::英雄: return ShowRole(std::get<std::shared_ptr<Role>>(data));
        case RewardType::装备: return ShowEquip(std::get<int>(data));
        case RewardType::物品: return ShowItem(std::get<std::vector<ItemCollection>>(data));
        case RewardType::广免: return ShowNoAd();
        case RewardType::技能: return ShowSkill(std::get<int>(data));
        default:
            // Experience is given at once and never queued; should one come, it is passed over.
            return ShowRewardDatas();
    }
}

void RewardDialogCtrl::ShowRole(std::shared_ptr<Role> role) {
    HideAllContent();
    _rewardRole->Show(std::move(role));
}

void RewardDialogCtrl::ShowEquip(int equipId) {
    HideAllContent();
    _rewardEquip->Show(equipId);
}

void RewardDialogCtrl::ShowItem(const std::vector<ItemCollection>& itemCollections) {
    HideAllContent();
    _rewardItem->Show(itemCollections);
}

void RewardDialogCtrl::ShowNoAd() {
    HideAllContent();
    _rewardNoad->Show();
}

void RewardDialogCtrl::ShowSkill(int skillId) {
    HideAllContent();
    _rewardSkill->Show(skillId);
}

// Runs before a panel is shown, so that the previous reward's panel does not stay open beside it.
// A new kind of panel has to be hidden here as well.
void RewardDialogCtrl::HideAllContent() {
    _rewardRole->Hide();
    _rewardItem->Hide();
    _rewardEquip->Hide();
    _rewardNoad->Hide();
    _rewardSkill->Hide();
}

}  // namespace kelvarin
