/*
 * Lists the fallen heroes and revives the one the player confirms. A row's button opens a
 * confirmation, whose answer runs the static Reborn; that changes the hero through GameManager and
 * then emits two events, one for the city log and one that makes the window fill its rows again.
 * Rows and window are thus tied only by the RefreshReborn event, which Init subscribes to.
 */
#include "city/RebornWindow.h"

#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "dialogs/DialogManager.h"
#include "engine/ui/Button.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

void RebornItem::Init() {
    _roleImage = &Get<Image>("Role");
    _title = &Get<Text>("Title/Text");
    _position = &Get<Image>("Icons/Position");
    _race = &Get<Image>("Icons/Race");
    _hunshi = &At("Resource/魂石");
    _hunshiCount = &Get<Text>("Resource/魂石/Text");
    Get<Button>("Image").onClick.Add([this] { ShowRole(); });
    Get<Button>("Btn").onClick.Add([this] { RebornClick(); });
    Hide();
}

void RebornItem::Show(const std::shared_ptr<Role>& role) {
    // Both button handlers read this member when tapped, so a row filled again acts on its new
    // hero.
    _role = role;
    const RoleManager& roles = Roles();
    _roleImage->SetSprite(roles.GetUISprite(role->roleId));
    _title->SetText(roles.RoleName(role->roleId));
    _position->SetSprite(roles.GetPositionSprite(role->roleId));
    _race->SetSprite(roles.GetRaceSprite(role->roleId));
    // Reviving costs nothing.
    _hunshi->SetActive(false);
    GetNode().SetActive(true);
}

void RebornItem::ShowRole() const {
    Dialogs().RoleDialog(*_role);
}

void RebornItem::RebornClick() const {
    // The confirmation keeps the hero, not the row, which may show another one by the time it is answered.
    Dialogs().Confirm(
        fmt::format("是否要复活 <color=#A62A2A>{}</color> ?", Roles().RoleName(_role->roleId)),
        [role = _role](int) { Reborn(role); }, 0);
}

void RebornItem::Reborn(const std::shared_ptr<Role>& role) {
    // A second answer for the same hero finds the flag cleared and ends here, without another
    // message or log line.
    if (!role->isDie) return;
    Game().RebornRole(*role);
    const std::string text = Roles().RoleName(role->roleId) + "复活成功";
    Dialogs().Text(text);
    Events().Emit(EventText::CityLog, text);
    // This has to follow RebornRole, because Refresh reads the list of the fallen at once and
    // would otherwise still find the hero there.
    Events().Emit(EventText::RefreshReborn);
}

void RebornWindow::Init() {
    UICtrl::Init();
    _rebornItems.Bind(ViewNode("Content/ScrollView/Viewport/Content"), "Prefabs/UI/City/Reborn/RebornItem");
    BindCloseButtons();
    Events().AddListener(EventText::RefreshReborn, {this, &RebornWindow::Refresh});
    Hide();
}

void RebornWindow::Show(int /*cityId*/) {
    Refresh();
    Show();
}

void RebornWindow::Refresh() {
    _rebornItems.Fill(Game().RoleDies(), &RebornItem::Show);
}

}  // namespace kelvarin
