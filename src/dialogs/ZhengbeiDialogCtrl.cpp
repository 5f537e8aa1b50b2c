/*
 * Shows armies as rows that can be inspected, equipped, dismissed, revived or set to rest, and
 * lists them in a dialog and in a tabbed window. Both bind a row pool in Init and refill it at
 * each opening, and each row keeps a copy of its army. The buttons look the role up again from
 * that copy and change the shared game state. After a revival or a refused toggle the row calls
 * its own Show, so that it displays the state as it now stands.
 */
#include "dialogs/ZhengbeiDialogCtrl.h"

#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "dialogs/DialogManager.h"
#include "engine/ui/Button.h"
#include "framework/Param.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

constexpr std::string_view rowTemplate = "Prefabs/UI/City/Zhengbei/ZhengbeiItem";

}  // namespace

void ZhengbeiItem::Init() {
    _roleImage = &Get<Image>("Role");
    _name = &Get<Text>("Title/Text");
    _isHero = &At("Hero");
    _heroText = &Get<Text>("Hero/Text");
    _countText = &Get<Text>("BtnBox/Count");
    _renkou = &At("Renkou");
    _renkouText = &Get<Text>("Renkou/Text");
    _zhenwang = &At("Role/Zhenwang");
    _levelBox = &At("Level");
    _level = &Get<Text>("Level/Text");
    _position = &Get<Image>("Icons/Position");
    _race = &Get<Image>("Icons/Race");
    _equipBtn = &At("BtnBox/EquipBtn");
    _removeBtn = &At("BtnBox/RemoveBtn");
    _hunshi = &At("BtnBox/Hunshi");
    _hunshiText = &Get<Text>("BtnBox/Hunshi/Text");
    _fuhuoBtn = &At("BtnBox/FuhuoBtn");
    _xiuxiBtn = &At("BtnBox/Xiuxi");
    _toggle = &Get<Toggle>("BtnBox/Xiuxi/Toggle");
    Get<Button>("Image").onClick.Add([this] { ShowRole(); });
    Get<Button>("BtnBox/EquipBtn").onClick.Add([this] { Equip(); });
    Get<Button>("BtnBox/RemoveBtn").onClick.Add([this] { Remove(); });
    Get<Button>("BtnBox/FuhuoBtn").onClick.Add([this] { Fuhuo(); });
    // Only the player's own taps reach this; filling the row sets the toggle quietly.
    _toggle->onValueChanged.Add([this](bool value) { XiuxiClick(value); });
    Hide();
}

// Looked up at each call instead of being stored, so a row does not keep a role alive or act on an
// old one. Callers check for null, which is the normal answer for troops.
std::shared_ptr<Role> ZhengbeiItem::GetRole() const {
    if (_army.roleType == RoleType::玩家) return Game().player;
    if (_army.roleType == RoleType::英雄) return Game().GetRole(_army.roleId);
    return nullptr;
}

// Also called again on a row that is already filled, so whatever one kind of army changes has to
// be set back here first. Without the reset to white, for example, a row that showed a fallen hero
// would stay black.
void ZhengbeiItem::Show(const Army& army) {
    _army = army;
    _cityBuildId = 0;
    _fuhuoBtn->SetActive(false);
    _hunshi->SetActive(false);
    const bool heroRow = IsHeroRow();
    _equipBtn->SetActive(heroRow);
    _removeBtn->SetActive(!heroRow);
    const std::shared_ptr<Role> role = GetRole();
    // The toggle means "goes to battle", the opposite of isXiuxi: a resting hero shows it off.
    if (heroRow && role) _toggle->SetOn(!role->isXiuxi);
    _xiuxiBtn->SetActive(heroRow);

    const RoleManager& roles = Roles();
    _roleImage->SetSprite(roles.GetUISprite(army.roleId));
    _roleImage->color = Color::white;
    _name->SetText(roles.RoleName(army.roleId));
    _race->SetSprite(roles.GetRaceSprite(army.roleId));
    _position->SetSprite(roles.GetPositionSprite(army.roleId));

    _isHero->SetActive(true);
    _zhenwang->SetActive(false);
    _countText->GetNode().SetActive(true);
    _renkou->SetActive(army.roleType != RoleType::玩家);
    _renkouText->SetText(std::to_string(roles.GetRenkou(army.roleId)));
    _levelBox->SetActive(true);

    switch (army.roleType) {
        case RoleType::英雄:
            _countText->GetNode().SetActive(false);
            _heroText->SetText("英\n雄");
            // For a fallen hero, reviving and its price take the place of resting, equipping and
            // removing. This has to come after the general settings above, which it overrides.
            if (role && role->isDie) {
                _roleImage->color = Color::black;
                _zhenwang->SetActive(true);
                _fuhuoBtn->SetActive(true);
                _xiuxiBtn->SetActive(false);
                _equipBtn->SetActive(false);
                _removeBtn->SetActive(false);
                _hunshi->SetActive(true);
                _hunshiText->SetText(fmt::format("x {}", roles.FuhuoHunshi()));
            }
            _level->SetText(fmt::format("等级：{}", Game().GetArmyLevel(army.roleId)));
            break;
        case RoleType::玩家:
            _countText->GetNode().SetActive(false);
            _heroText->SetText("玩\n家");
            _level->SetText(fmt::format("等级：{}", roles.RoleLevel(*Game().player)));
            break;
        default:
            _isHero->SetActive(false);
            _countText->SetText(fmt::format("x {}", army.count));
            _level->SetText(fmt::format("等级：{}", Game().GetArmyLevel(army.roleId)));
            break;
    }
    GetNode().SetActive(true);
}

void ZhengbeiItem::ShowRole() const {
    // Heroes open the dialog with their own role, troops with nothing but the id of their kind.
    if (const std::shared_ptr<Role> role = GetRole()) return Dialogs().RoleDialog(*role);
    Dialogs().RoleDialog(_army.roleId);
}

void ZhengbeiItem::Equip() const {
    if (const std::shared_ptr<Role> role = GetRole()) Dialogs().EquipDialog(*role);
}

void ZhengbeiItem::Remove() const {
    // Taken before the removal, because redrawing the list may give this row another army, and the
    // message would then name the wrong one.
    const std::string name = Roles().RoleName(_army.roleId);
    Game().RemoveRoleId(_army.roleId);
    Dialogs().ShowArmy();
    Dialogs().Text(name + " 解雇成功");
}

void ZhengbeiItem::Fuhuo() {
    const std::shared_ptr<Role> role = GetRole();
    if (!role) return;
    // Checked before the question, so that the player is not asked about a revival that cannot be
    // paid. Having exactly the price is enough. Nothing is spent until the callback runs.
    if (Game().hunshi < Roles().FuhuoHunshi())
        return Dialogs().Dialog(GameUtils::Highlight(Param::Hunshi) + " 数量不足");
    Dialogs().Confirm(
        fmt::format("是否要复活 {}？", GameUtils::Highlight(Roles().RoleName(role->roleId))),
        [this](int index) { FuhuoCallBack(index); }, 0);
}

void ZhengbeiItem::FuhuoCallBack(int /*index*/) {
    // Fetched again because time has passed since the question; if the role is gone, nothing is
    // charged.
    const std::shared_ptr<Role> role = GetRole();
    if (!role) return;
    Game().AddHunshi(-Roles().FuhuoHunshi());
    Game().RebornRole(*role);
    Dialogs().Text(Roles().RoleName(role->roleId) + "复活成功");
    Show(_army);
}

void ZhengbeiItem::XiuxiClick(bool value) {
    if (!IsHeroRow()) return;
    const std::shared_ptr<Role> role = GetRole();
    if (!role) return;
    const GameManager& game = Game();
    // Only a hero who is being sent out has to fit; resting is free to choose, and the player's
    // own row is not counted here. With renkou at 20 and 18 in use, a hero that needs 2 may go, as
    // 20 < 20 is false, but one that needs 3 is refused, as 20 < 21.
    if (_army.roleType == RoleType::英雄 && value &&
        game.renkou < Roles().GetRenkou(_army.roleId) + game.GetExistingRenkou()) {
        Dialogs().Dialog("人口已达上限,无法出战");
        // isXiuxi has not changed yet, so filling the row again puts the toggle back to off.
        return Show(_army);
    }
    role->isXiuxi = !value;
}

void ZhengbeiDialogCtrl::Init() {
    UICtrl::Init();
    _title = &Get<Text>("Content/Title/Text");
    _zhengbeiItems.Bind(ViewNode("Content/ScrollView/Viewport/Content"), rowTemplate);
    BindCloseButtons();
    Hide();
}

void ZhengbeiDialogCtrl::ShowArmy() {
    ShowRows("部 队", Game().GetAbleBattleArmy());
}

void ZhengbeiDialogCtrl::ShowHero() {
    ShowRows("装 备", Game().GetHeros());
}

// ShowArmy and ShowHero share this one list and its rows; whichever is called last replaces the
// title and the contents.
void ZhengbeiDialogCtrl::ShowRows(std::string_view title, const std::vector<Army>& rows) {
    _title->SetText(title);
    _zhengbeiItems.Fill(rows, &ZhengbeiItem::Show);
    UICtrl::Show();
}

void ZhengbeiWindow::Init() {
    UICtrl::Init();
    _zhengbeiItems.Bind(ViewNode("Content/ScrollView/Viewport/Content"), rowTemplate);
    _flag1 = &Get<Flag>("Content/FlagBox/Flag1");
    _flag2 = &Get<Flag>("Content/FlagBox/Flag2");
    _flag3 = &Get<Flag>("Content/FlagBox/Flag3");
    for (Flag* flag : {_flag1, _flag2, _flag3}) flag->Init();
    AddButtonListener("Content/FlagBox/Flag1", &ZhengbeiWindow::ShowAbleBattle);
    AddButtonListener("Content/FlagBox/Flag3", &ZhengbeiWindow::ShowAll);
    BindCloseButtons();
    Hide();
}

// Both tabs fill the same pool, so switching replaces the rows. This is also the tab that Show
// opens with.
void ZhengbeiWindow::ShowAbleBattle() {
    SelectTab({_flag1, _flag2, _flag3}, _flag1);
    _zhengbeiItems.Fill(Game().GetAbleBattleArmy(), &ZhengbeiItem::Show);
    UICtrl::Show();
}

void ZhengbeiWindow::ShowAll() {
    SelectTab({_flag1, _flag2, _flag3}, _flag3);
    _zhengbeiItems.Fill(Game().GetAllArmies(), &ZhengbeiItem::Show);
    UICtrl::Show();
}

}  // namespace kelvarin
