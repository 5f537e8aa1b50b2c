/*
 * Previews the enemies of a fight. The dialog's Show gives each army to a pooled row, which writes
 * its picture, name, number and level, and then sets the buttons by the given type. Both Init
 * methods find the nodes that the Show methods write to, so they have to run first.
 */
#include "dialogs/BattleInfoDialogCtrl.h"

#include "data/roles/RoleManager.h"

namespace kelvarin {

void BattleRoleInfo::Init() {
    _roleImage = &Get<Image>("RoleImage");
    _roleName = &Get<Text>("RoleName");
    _count = &Get<Text>("Count");
    _lv = &Get<Text>("Level/Text");
    Hide();
}

void BattleRoleInfo::Show(const Armies& challengeRoleData) {
    const RoleManager& roles = Roles();
    _roleImage->SetSprite(roles.GetUISprite(challengeRoleData.roleId));
    _roleName->SetText(roles.RoleName(challengeRoleData.roleId));
    _count->SetText(fmt::format("x {}", challengeRoleData.count));
    _lv->SetText(std::to_string(challengeRoleData.level));
    // Init leaves the row inactive, so filling it is not enough to make it visible.
    GetNode().SetActive(true);
}

void BattleInfoDialogCtrl::Init() {
    UICtrl::Init();
    _battleRoleInfos.Bind(ViewNode("Content/ScrollView/Viewport/Content"), "Prefabs/UI/Pendant/BattleRoleInfo");
    _battleBtn = &ViewNode("Content/BtnBox/BattleBtn");
    _closeBtn = &ViewNode("Content/BtnBox/CloseBtn");
    AddButtonListener("Image", &BattleInfoDialogCtrl::Hide);
    AddButtonListener("Content/BtnBox/CloseBtn", &BattleInfoDialogCtrl::Hide);
    AddButtonListener("Content/BtnBox/BattleBtn", &BattleInfoDialogCtrl::BattleClick);
    Hide();
}

void BattleInfoDialogCtrl::Show(const std::vector<Armies>& challengeRoleDatas, BattleInfoDialogType type) {
    _battleRoleInfos.Fill(challengeRoleDatas, &BattleRoleInfo::Show);
    // The fight is started by the window that opened the preview, so its battle button stays hidden.
    _battleBtn->SetActive(false);
    // Of the three types, only 强制战斗 goes without the close button.
    _closeBtn->SetActive(type == BattleInfoDialogType::可战斗 || type == BattleInfoDialogType::查看);
    Show();
}

}  // namespace kelvarin
