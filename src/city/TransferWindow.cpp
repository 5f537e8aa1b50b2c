/*
 * Shows the hero's class and changes it, either with a certificate or back to 勇者. Two fields steer
 * the window: _roleId, the class on display, and _itemId, the picked certificate. The handlers
 * that move between classes set them and call Refresh, which redraws everything from them. A tap
 * on a certificate cell reaches the window through the TransferItemClick event. Both kinds of
 * change ask first, and the callback checks the state again before it acts.
 */
#include "city/TransferWindow.h"

#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/roles/RaceManager.h"
#include "data/roles/RoleManager.h"
#include "dialogs/DialogManager.h"
#include "engine/ui/Button.h"
#include "framework/Param.h"
#include "framework/events/EventManager.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

constexpr std::string_view helpText =
    "<size=32>1、转职需要<color=#A62A2A>转职证</color>\n"
    "2、只能使用<color=#A62A2A>玩家种族可使用</color>的转职证\n"
    "3、转职后会保留勇者职业的<color=#A62A2A>血量</color>、<color=#A62A2A>攻击力</color>、"
    "<color=#A62A2A>防御力</color>、<color=#A62A2A>攻击速度</color>\n"
    "4、转职后会<color=#A62A2A>学会该职业的技能</color>\n"
    "5、可<color=#A62A2A>不使用转职证</color>转回勇者</size>";

/// "血量：120 => 150", the new value green unless it falls.
std::string Compared(std::string_view label, std::string_view now, std::string_view then, bool falls) {
    // The caller decides `falls` from the raw numbers, as the texts may be shortened and look
    // alike. From 120 to 90 the 90 is red; an unchanged value is green.
    return fmt::format("{}{} => <color={}>{}</color>", label, now, falls ? "red" : "green", then);
}

std::string TwoDecimals(float value) {
    return GameUtils::FormatFixed(value, 2);
}

std::string SuccessText(int roleId) {
    return "转职 " + GameUtils::Highlight(Roles().RoleName(roleId) + " ") + "成功";
}

}  // namespace

void TransferItem::Init() {
    _itemBgImage = &Get<Image>();
    _itemImage = &Get<Image>("ItemImage");
    _itemCount = &Get<Text>("Count");
    _selectedImage = &At("Selected");
    Get<Button>().onClick.Add([this] { SelectTransfer(); });
    Hide();
}

void TransferItem::Show(const ItemCollection& itemCollection, bool isSelected) {
    // A copy is kept, because a tap reads the id later, when the list built in LoadTransferItems
    // no longer exists.
    _itemCollection = itemCollection;
    _isSelected = isSelected;
    _itemBgImage->SetSprite(Items().ItemLevelSprite(itemCollection.itemId));
    _itemImage->SetSprite(Items().ItemUISprite(itemCollection.itemId));
    // In the short form, as every item cell writes it, so that a huge stack fits the cell.
    _itemCount->SetText(GameUtils::FormatValue(itemCollection.count));
    RefreshSelected();
    GetNode().SetActive(true);
}

void TransferItem::RefreshSelected() {
    _selectedImage->SetActive(_isSelected);
}

// The cell does not mark itself. The window takes the id and refills all cells, so the mark leaves
// the old cell and appears on the new one together.
void TransferItem::SelectTransfer() const {
    Events().Emit(EventText::TransferItemClick, _itemCollection.itemId);
}

void TransferWindow::Init() {
    UICtrl::Init();
    _skillItems.Bind(ViewNode("Content/Skill/SkillContent"), "Prefabs/UI/Pendant/SkillItem");
    _transferItems.Bind(ViewNode("Content/ItemBox/ScrollView/Viewport/Content"), "Prefabs/UI/Pendant/TransferItem");
    _roleImage = &Get<Image>("Content/RoleImage");
    _roleName = &Get<Text>("Content/RoleName/Text");
    _roleDesc = &Get<Text>("Content/Desc");
    _raceImage = &Get<Image>("Content/Left/Race/Icon");
    _raceText = &Get<Text>("Content/Left/Race/Text");
    _positionImage = &Get<Image>("Content/Left/Position/Icon");
    _positionText = &Get<Text>("Content/Left/Position/Text");
    // The box gets a function and not a number, because _roleId changes with each class that is
    // looked at.
    _stats.Bind(*this, "Content/RoleData", [this] { return _roleId; });
    _transferInfo = &Get<Text>("Content/ItemBox/Text");
    _noSkill = &ViewNode("Content/Skill/None");

    AddButtonListener("Image", &TransferWindow::Hide);
    AddButtonListener("Content/Btn", &TransferWindow::Hide);
    AddButtonListener("Content/Icon", &TransferWindow::IconClick);
    AddButtonListener("Content/TransferBtn", &TransferWindow::TransferClick);
    AddButtonListener("Content/Return", &TransferWindow::ReturnClick);
    AddButtonListener("Content/YongzheBtn", &TransferWindow::YongzheClick);
    Events().AddListener(EventText::TransferItemClick, {this, &TransferWindow::TransformItemClick});
    Hide();
}

// Each opening starts from the hero's present class with nothing picked, whatever was on display
// before. The base is called by its full name, since a plain Show() would call this method again.
void TransferWindow::Show() {
    _roleId = Game().player->roleId;
    _itemId = 0;
    Refresh();
    UICtrl::Show();
}

void TransferWindow::Refresh() {
    const RoleManager& roles = Roles();
    const RoleData& data = roles.roleDatas[_roleId];
    _roleImage->SetSprite(roles.GetUISprite(_roleId));
    _roleName->SetText(roles.RoleName(_roleId));
    _roleDesc->SetText(data.roleDesc);
    _raceImage->SetSprite(Races().GetRaceSprite(data.raceType));
    _raceText->SetText(fmt::format("种族：{}", Name(data.raceType)));
    _positionImage->SetSprite(roles.GetPositionSprite(_roleId));
    _positionText->SetText(fmt::format("射程：{}", roles.IsArcher(_roleId) ? "远程" : "近战"));

    // Decided anew on each Refresh: a certificate for another class leads to the comparison, and
    // ReturnClick leads back to the plain values.
    if (_roleId == Game().player->roleId) {
        ShowOwnValues();
    } else {
        ShowComparison(_roleId);
    }
    _stats.ShowTypes(_roleId);
    RefreshSkill();
    LoadTransferItems();
}

void TransferWindow::ShowOwnValues() {
    const RoleAttr cur = Roles().ToPlayerAttr(Game().player->roleId);
    _stats.lv->SetText(fmt::format("等级：{}", cur.level));
    _stats.hp->SetText("血量：" + GameUtils::FormatValue(cur.hp));
    _stats.atk->SetText("攻击：" + GameUtils::FormatValue(cur.atk));
    _stats.def->SetText("防御：" + GameUtils::FormatValue(cur.def));
    _stats.atkSpeed->SetText("攻击速度：" + TwoDecimals(cur.atkSpeed));
    _stats.atkRange->SetText("攻击范围：" + TwoDecimals(cur.atkRange));
}

// Sets the present class against the target, value by value. The colour follows the unrounded
// numbers, so an attack speed going from 1.204 to 1.201 reads 1.20 => 1.20 with the second in red.
// Levels come from GetPlayerLevel, asked once for the present class and once for the target: 30
// and 12 give 30 => 12, the 12 in red.
void TransferWindow::ShowComparison(int targetId) {
    const RoleAttr cur = Roles().ToPlayerAttr(Game().player->roleId);
    const RoleAttr next = Roles().ToPlayerAttr(targetId);
    const int level = Game().GetPlayerLevel();
    const int nextLevel = Game().GetPlayerLevel(targetId);
    const auto value = [](int amount) { return GameUtils::FormatValue(amount); };
    _stats.lv->SetText(Compared("等级：", std::to_string(level), std::to_string(nextLevel), nextLevel < level));
    _stats.hp->SetText(Compared("血量：", value(cur.hp), value(next.hp), next.hp < cur.hp));
    _stats.atk->SetText(Compared("攻击：", value(cur.atk), value(next.atk), next.atk < cur.atk));
    _stats.def->SetText(Compared("防御：", value(cur.def), value(next.def), next.def < cur.def));
    _stats.atkSpeed->SetText(
        Compared("攻击速度：", TwoDecimals(cur.atkSpeed), TwoDecimals(next.atkSpeed), next.atkSpeed < cur.atkSpeed));
    _stats.atkRange->SetText(
        Compared("攻击范围：", TwoDecimals(cur.atkRange), TwoDecimals(next.atkRange), next.atkRange < cur.atkRange));
}

// For the present class the skills are the player's own, not those in the class data; for another
// class they are the ones its data lists.
void TransferWindow::RefreshSkill() {
    const std::vector<int>& skills =
        _roleId == Game().player->roleId ? Game().player->skills : Roles().roleDatas[_roleId].skills;
    _skillItems.Fill(skills, [](SkillItem& icon, int skillId) { icon.Show(skillId, false); });
    _noSkill->SetActive(skills.empty());
}

void TransferWindow::LoadTransferItems() {
    const std::vector<ItemCollection> list = Game().TransferItems();
    // The mark is worked out from _itemId on each fill, so clearing _itemId and refilling is
    // enough to unmark a cell.
    _transferItems.Fill(
        list, [this](TransferItem& cell, const ItemCollection& entry) { cell.Show(entry, entry.itemId == _itemId); });
    _transferInfo->GetNode().SetActive(list.empty());
    // The text is written only when the list is empty, because its node is hidden otherwise.
    if (list.empty()) _transferInfo->SetText(fmt::format("没有{}种族的转职证", Name(Roles().PlayerRaceType())));
}

// Both fields change before Refresh, or the class on display and the marked certificate would not
// belong together.
void TransferWindow::TransformItemClick(int itemId) {
    _roleId = Items().TransferRoleId(itemId);
    _itemId = itemId;
    Refresh();
}

// Only turns the view back to the present class; the hero is not changed, unlike in
// TransferYongzhe.
void TransferWindow::ReturnClick() {
    _roleId = Game().player->roleId;
    _itemId = 0;
    Refresh();
}

void TransferWindow::IconClick() {
    Dialogs().Dialog(helpText);
}

void TransferWindow::TransferClick() {
    // This also covers the case of no certificate picked, because Show and ReturnClick clear
    // _itemId and go back to the hero's class in one step.
    if (_roleId == Game().player->roleId) return Dialogs().Prompt("无法转职为当前职业");
    Dialogs().Confirm(
        "是否要转职为" + GameUtils::Highlight(" " + Roles().RoleName(_roleId) + " ") + "?",
        [window = Ref<TransferWindow>(this)](int) {
            if (window) window->TransferToClass();
        },
        0);
}

// UseCertificate answers with a text, and an empty one means that the change was made. Any other
// answer ends here, with no success message and the pick kept. Afterwards the pick is cleared so
// that the spent certificate is not used again, while _roleId already names the new class.
void TransferWindow::TransferToClass() {
    // What was asked may have been answered already: a certificate pays for one change, once.
    if (!Game().UseCertificate(_itemId).empty()) return;
    Dialogs().Dialog(SuccessText(_roleId));
    _itemId = 0;
    Refresh();
}

void TransferWindow::YongzheClick() {
    if (Game().player->roleId == Param::defaultPlayerRoleId) return Dialogs().Prompt("你现在已经是勇者了");
    Dialogs().Confirm(
        "是否转回勇者?",
        [window = Ref<TransferWindow>(this)](int) {
            if (window) window->TransferYongzhe();
        },
        0);
}

void TransferWindow::TransferYongzhe() {
    // Tested again after the question, since the hero may have become 勇者 in the meantime; the
    // change and its message would otherwise be repeated.
    if (Game().player->roleId == Param::defaultPlayerRoleId) return;
    Game().Transfer(Param::defaultPlayerRoleId);
    Dialogs().Dialog(SuccessText(Param::defaultPlayerRoleId));
    // The window may have been showing some other class when the button was tapped, so the view
    // has to be moved to 勇者 as well.
    _roleId = Param::defaultPlayerRoleId;
    _itemId = 0;
    Refresh();
}

}  // namespace kelvarin
