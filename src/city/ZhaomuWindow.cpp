/*
 * Offers roles to recruit, next to the armies the player has and the room they take. A row
 * recruits through the game state and then sends RefreshZhaomuBudui, on which the window redraws
 * the armies. A refused recruitment shows the reason and sends nothing, so the window stays as it
 * is.
 */
#include "city/ZhaomuWindow.h"

#include "data/cities/CityManager.h"
#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "dialogs/DialogManager.h"
#include "engine/ui/Button.h"
#include "framework/events/EventManager.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

void ZhaomuItem::Init() {
    _roleImage = &Get<Image>("Role");
    _title = &Get<Text>("Title/Text");
    _hero = &At("Hero");
    _position = &Get<Image>("Icons/Position");
    _race = &Get<Image>("Icons/Race");
    _level = &Get<Text>("Level/Text");
    _jinqian = &At("Resource/金钱");
    _shiwu = &At("Resource/食物");
    _hunshi = &At("Resource/魂石");
    _jinqianText = &Get<Text>("Resource/金钱/Text");
    _shiwuText = &Get<Text>("Resource/食物/Text");
    _hunshiText = &Get<Text>("Resource/魂石/Text");
    _renkouText = &Get<Text>("Renkou/Count");
    Get<Button>("Image").onClick.Add([this] { Dialogs().RoleDialog(_roleId); });
    Get<Button>("Btn").onClick.Add([this] { Zhaomu(); });
    Hide();
}

void ZhaomuItem::Show(int roleId) {
    _roleId = roleId;
    const RoleManager& roles = Roles();
    _roleImage->SetSprite(roles.GetUISprite(roleId));
    _title->SetText(roles.RoleName(roleId));
    _race->SetSprite(roles.GetRaceSprite(roleId));
    _position->SetSprite(roles.GetPositionSprite(roleId));
    ShowResourceConsume(roles.RoleResourceConsume(roleId));
    _renkouText->SetText(std::to_string(roles.GetRenkou(roleId)));
    _level->SetText(fmt::format("等级：{}", Game().GetArmyLevel(roleId)));
    _hero->SetActive(roles.IsHero(roleId));
    GetNode().SetActive(true);
}

// Shows only the resources that the role costs: 500, 0 and 3 leave 金钱 with 500 and 魂石 with 3, and
// hide 食物. Each part is switched both ways, because a reused row may have hidden it for another
// role.
void ZhaomuItem::ShowResourceConsume(const ResourceConsume& resourceConsume) {
    const std::tuple<Node*, Text*, int> parts[] = {{_jinqian, _jinqianText, resourceConsume.jinqian},
                                                   {_shiwu, _shiwuText, resourceConsume.liangshi},
                                                   {_hunshi, _hunshiText, resourceConsume.hunshi}};
    for (const auto& [part, text, amount] : parts) {
        part->SetActive(amount > 0);
        text->SetText(GameUtils::FormatValue(amount));
    }
}

void ZhaomuItem::Zhaomu() const {
    // A hero joins once; a second tap before the list is refreshed recruits nothing.
    if (Roles().IsHero(_roleId) && Game().HasRole(_roleId)) return;
    // Recruit gives the reason for a refusal, or an empty text on success. It has to come before
    // the event, because the window reads the armies from the game state when the event arrives.
    if (const std::string refused = Game().Recruit(_roleId); !refused.empty()) return Dialogs().Prompt(refused);
    Events().Emit(EventText::RefreshZhaomuBudui, _roleId);
    Dialogs().ZhaomuPrompt(_roleId);
}

void ZhaomuWindow::Init() {
    UICtrl::Init();
    _zhaomuItems.Bind(ViewNode("Content/ScrollView/Viewport/Content"), "Prefabs/UI/City/Zhaomu/ZhaomuItem");
    _buduiItems.Bind(ViewNode("Content/部队信息/ScrollView/Viewport/Content"), "Prefabs/UI/Pendant/BuduiItem");
    _renkou = &Get<Text>("Content/部队信息/Renkou/Text");
    BindCloseButtons();
    Events().AddListener(EventText::RefreshZhaomuBudui, {this, &ZhaomuWindow::Recruited});
    Hide();
}

// The city makes no difference here, as the roles on offer are asked for without it. The lists are
// filled first, then the Show() of UICtrl opens the window.
void ZhaomuWindow::Show(int /*cityId*/) {
    RoleList();
    RefreshBuduiInfo();
    Show();
}

void ZhaomuWindow::RoleList() {
    _zhaomuItems.Fill(Cities().GetZhaomuRoleIds(), &ZhaomuItem::Show);
}

void ZhaomuWindow::RefreshBuduiInfo() {
    _buduiItems.Fill(Game().GetAllArmies(), &BuduiItem::Show);
    // The room taken, then the limit, such as "35 / 60".
    _renkou->SetText(fmt::format("{} / {}", Game().GetExistingRenkou(), Game().renkou));
}

void ZhaomuWindow::Recruited(int roleId) {
    // A hero can join only once, so the offers are rebuilt after one is recruited. Other roles can
    // be recruited again, and their rows stay as they are.
    if (Roles().IsHero(roleId)) RoleList();
    RefreshBuduiInfo();
}

}  // namespace kelvarin
