/*
 * Fills the role dialog in one of two views, and _role decides which: empty for a kind from the
 * role table, set for a particular role. The public Show overloads set _role and _roleId first,
 * then ShowRoleByRoleId or ShowRoleByRole fills the view through the shared helpers ShowHeader,
 * ShowStats, ShowExperience and RefreshSkill. The windows for points, skill choice and full stats
 * are fetched and initialised in Init and opened by buttons. AddListener connects the dialog to
 * the events that tell of changed skills and points.
 */
#include "dialogs/RoleDialogCtrl.h"

#include "data/player/GameManager.h"
#include "data/roles/ExperienceManager.h"
#include "data/roles/RaceManager.h"
#include "data/roles/RoleManager.h"
#include "dialogs/DialogManager.h"
#include "engine/core/Lists.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

namespace {

// The order matters: ShowRoleByRole writes its values by index, so it must list them as Liliang,
// Minjie, Zhili too.
constexpr std::array<std::string_view, 3> attrBoxes{"Liliang", "Minjie", "Zhili"};

/// The owner's own handle on an owned role, so that the dialog may outlast a dismissal. A role that nobody owns is
/// kept as a copy.
std::shared_ptr<const Role> Keep(const Role& role) {
    if (auto owned = Game().Share(role)) return owned;
    return std::make_shared<Role>(role);
}

}  // namespace

void RoleDialogCtrl::Init() {
    UICtrl::Init();
    _skillItems.Bind(ViewNode("Content/Right/Skill/SkillContent"), "Prefabs/UI/Pendant/SkillItem");
    _roleImage = &Get<Image>("Content/RoleImage");
    _title = &Get<Text>("Content/Right/Title/Text");
    _desc = &Get<Text>("Content/Left/Desc/Text");
    _descBox = &ViewNode("Content/Left/Desc");
    _hero = &ViewNode("Content/Hero");
    _heroText = &Get<Text>("Content/Hero/Text");
    _experienceBar = &Get<Image>("Content/Left/Experience/Image/Value");
    _experienceText = &Get<Text>("Content/Left/Experience/Text");
    _raceIcon = &Get<Image>("Content/Left/Race/Icon");
    _raceText = &Get<Text>("Content/Left/Race/Text");
    _positionIcon = &Get<Image>("Content/Left/Position/Icon");
    _positionText = &Get<Text>("Content/Left/Position/Text");
    _playerDesc = &ViewNode("Content/PlayerDesc");
    // The id is handed over as a function, not a number, because Init runs before any role is
    // chosen and _roleId changes with each Show.
    _stats.Bind(*this, "Content/Right/RoleData", [this] { return _roleId; });
    _showMore = &ViewNode("Content/Right/ShowMore");
    _switch = &ViewNode("Content/Right/Skill/Switch");
    _skillTitle = &Get<Text>("Content/Right/Skill/SkillTitle/Text");
    for (std::size_t i = 0; i < attrBoxes.size(); ++i) {
        _attrBoxes[i] = &ViewNode(fmt::format("Content/Left/HeroBox/{}", attrBoxes[i]));
        _attrTexts[i] = &Get<Text>(fmt::format("Content/Left/HeroBox/{}/Text", attrBoxes[i]));
    }
    _renkou = &ViewNode("Content/Renkou");
    _renkouText = &Get<Text>("Content/Renkou/Text");
    _addPoint = &ViewNode("Content/AddPoint");
    _addPointText = &Get<Text>("Content/AddPoint/Text");

    _addPointWindow = &Get<AddPointWindow>("AddPointWindow");
    _switchSkillWindow = &Get<SwitchSkillWindow>("SwitchSkillWindow");
    _moreInfo = &Get<MoreInfo>("MoreInfo");
    _addPointWindow->Init();
    _switchSkillWindow->Init();
    _moreInfo->Init();

    AddButtonListener("Image", &RoleDialogCtrl::Hide);
    AddButtonListener("Content/Btn", &RoleDialogCtrl::Hide);
    AddButtonListener("Content/Renkou/Image", [] { Dialogs().ShowRenkou(); });
    AddButtonListener("Content/AddPoint/Image", [this] {
        if (_role) _addPointWindow->Show(_role);
    });
    AddButtonListener("Content/Right/Skill/Switch", [this] { _switchSkillWindow->Show(); });
    // The three attribute listeners use _role without a check. They rely on the kind view, where
    // _role is empty, keeping these boxes hidden.
    AddButtonListener("Content/Left/HeroBox/Liliang",
                      [this] { Dialogs().ShowLiliang(Roles().AddPointText(_role->roleId, AttrType::力量)); });
    AddButtonListener("Content/Left/HeroBox/Minjie",
                      [this] { Dialogs().ShowMinjie(Roles().AddPointText(_role->roleId, AttrType::敏捷)); });
    AddButtonListener("Content/Left/HeroBox/Zhili",
                      [this] { Dialogs().ShowTipo(Roles().AddPointText(_role->roleId, AttrType::智力)); });
    // This also needs a role, so the button is active only in the view that has one.
    AddButtonListener("Content/Right/ShowMore", [this] { _moreInfo->Show(*_role); });
    Hide();
}

void RoleDialogCtrl::AddListener() {
    Events().AddListener(EventText::RefreshSkillSelect, {this, &RoleDialogCtrl::RefreshSkill});
    Events().AddListener(EventText::RefreshRoleInfo, {this, &RoleDialogCtrl::RefreshRoleInfo});
    _switchSkillWindow->LoadListener();
}

// _role is cleared before anything is filled, since RefreshSkill reads it to choose between the
// views. Left over from an earlier role, it would bring that role's skills into the kind view.
void RoleDialogCtrl::Show(int roleId) {
    _role = nullptr;
    _roleId = roleId;
    _addPointWindow->Hide();
    _switch->SetActive(false);
    _showMore->SetActive(false);
    ShowRoleByRoleId(roleId);
    Show();
}

void RoleDialogCtrl::Show(const Role& role) {
    Show(Keep(role));
}

// The role must not be null. The points window is hidden because it may still hold the role shown
// before.
void RoleDialogCtrl::Show(std::shared_ptr<const Role> role) {
    _role = std::move(role);
    _roleId = _role->roleId;
    _addPointWindow->Hide();
    _switch->SetActive(false);
    _showMore->SetActive(true);
    ShowRoleByRole(*_role);
    Show();
}

// AddPointWindow emits this event after points are spent or reset. Show closes the points window,
// so it is opened again afterwards and the player can go on spending. The kind view has no points
// and ignores the event.
void RoleDialogCtrl::RefreshRoleInfo() {
    if (!_role) return;
    Show(_role);
    _addPointWindow->Show(_role);
}

// An attack speed of 0.875 becomes 87.5, which the owned view rounds to 88% and the kind view cuts
// to 87%. A half goes to the even neighbour, so 0.625 gives 62% in both.
std::string RoleDialogCtrl::AtkSpeedText(float atkSpeed, bool owned) {
    const float percent = atkSpeed * 100.0f;
    return fmt::format("攻击速度：{}%", owned ? RoundToEven(percent) : ToInt(percent));
}

std::string RoleDialogCtrl::AtkRangeText(float atkRange, bool owned) {
    const float range = atkRange * 100.0f;
    return fmt::format("攻击范围：{}", owned ? RoundToEven(range) : ToInt(range));
}

// Needs only the role table, so both views share it. A throwId above 0 counts as ranged for the
// icon and the text alike, and 0 or less as melee.
void RoleDialogCtrl::ShowHeader(int roleId) {
    const RoleManager& roles = Roles();
    const RoleData& row = roles.roleDatas[roleId];
    _title->SetText(row.roleName);
    _roleImage->SetSprite(roles.GetUISprite(roleId));
    _roleImage->SetNativeSize();
    _desc->SetText(row.roleDesc);
    _raceIcon->SetSprite(Races().GetRaceSprite(row.raceType));
    _raceText->SetText(fmt::format("种族：{}", Name(row.raceType)));
    _positionIcon->SetSprite(roles.GetPositionSprite(row.throwId > 0));
    _positionText->SetText(fmt::format("射程：{}", row.throwId > 0 ? "远程" : "近战"));
    _stats.ShowTypes(roleId);
    _renkouText->SetText(std::to_string(row.renkou));
}

void RoleDialogCtrl::ShowStats(const RoleAttr& attr, bool owned) {
    _stats.hp->SetText(fmt::format("血量：{}", attr.hp));
    _stats.atk->SetText(fmt::format("攻击：{}", attr.atk));
    _stats.def->SetText(fmt::format("防御：{}", attr.def));
    _stats.atkSpeed->SetText(AtkSpeedText(attr.atkSpeed, owned));
    _stats.atkRange->SetText(AtkRangeText(attr.atkRange, owned));
}

void RoleDialogCtrl::ShowExperience(int level, float experience) {
    // The curve ends somewhere; a level past it shows the last threshold.
    const int next = Experience().GetNextExperience(std::min(level, Experience().MaxLevel()));
    _stats.lv->SetText(fmt::format("等级：{}", level));
    // The bar is clamped but the text is not: 30 of 120 fills a quarter, while 150 of 120 fills
    // the whole bar and still reads "150 / 120". A threshold of 0 leaves the bar empty and avoids
    // a division by zero.
    _experienceBar->fillAmount = next > 0 ? Clamp01(experience / ToFloat(next)) : 0;
    _experienceText->SetText(fmt::format("{} / {}", ToInt(experience), next));
}

// Sets both what this view shows and what it hides, because the dialog is reused and the other
// view may have been open before. An element added to one view needs its state set in the other
// too.
void RoleDialogCtrl::ShowRoleByRoleId(int roleId) {
    _addPoint->SetActive(false);
    _descBox->SetActive(true);
    ShowHeader(roleId);
    const int level = Game().GetArmyLevel(roleId);
    ShowStats(Roles().GetRoleAttr(roleId, level, true), false);
    _renkou->SetActive(true);
    ShowExperience(level, Game().GetAmryExperience(roleId));
    _playerDesc->SetActive(false);
    _hero->SetActive(false);
    for (Node* box : _attrBoxes) box->SetActive(false);
    RefreshSkill();
}

// The player's own hero and a recruited one take their experience and points from different
// sources. Only the player's hero gets the skill switch and the player description, and only a
// recruited one shows its renkou.
void RoleDialogCtrl::ShowRoleByRole(const Role& role) {
    const GameManager& game = Game();
    const RoleManager& roles = Roles();
    const bool isPlayer = role.IsPlayer();
    _addPoint->SetActive(true);
    ShowHeader(role.roleId);
    _heroText->SetText(isPlayer ? "玩\n家" : "英\n雄");
    RefreshSkill();
    // Overrides the hidden state that Show set just before.
    _switch->SetActive(isPlayer);
    const int level = roles.RoleLevel(role);
    ShowExperience(level, isPlayer ? game.GetPlayerExperience(role.roleId) : game.RoleExperience(role.roleId));
    const int points = isPlayer ? game.PlayerPoint(role.roleId) : game.ArmyPoint(role.roleId);
    _addPointText->SetText(fmt::format("可分配点数：{}", points));
    _playerDesc->SetActive(isPlayer);
    ShowStats(roles.GetRoleAttr(role), true);
    _renkou->SetActive(!isPlayer);
    _hero->SetActive(true);
    const std::array spent{role.Liliang(), role.Minjie(), role.Zhili()};
    for (std::size_t i = 0; i < spent.size(); ++i) {
        _attrBoxes[i]->SetActive(true);
        _attrTexts[i]->SetText(std::to_string(spent[i]));
    }
}

// Runs on each Show and again on RefreshSkillSelect, so it depends only on _role and _roleId and
// never on which caller came first.
void RoleDialogCtrl::RefreshSkill() {
    _skillItems.HideAll();
    if (!_role) {
        const std::vector<int>& skills = Roles().roleDatas[_roleId].skills;
        _skillItems.Fill(skills, [](SkillItem& item, int skillId) { item.Show(skillId, false); });
        _skillTitle->SetText("技能");
        return;
    }
    const bool isPlayer = _role->IsPlayer();
    // The chosen list is bound by reference, from the player or from the role table, and is not
    // copied.
    const std::vector<int>& own = isPlayer ? Game().player->skills : Roles().roleDatas[_roleId].skills;
    _skillTitle->SetText(isPlayer ? fmt::format("技能 ( {} / {} )", own.size(), Game().MaxSkill()) : "技能");
    // The flag is true for a skill that the role has but that is not in its own list. With own
    // skills 3 and 5 and a full list of 3, 5 and 9, only 9 gets true.
    _skillItems.Fill(Roles().GetAllSkills(*_role),
                     [&](SkillItem& item, int skillId) { item.Show(skillId, !Contains(own, skillId)); });
}

}  // namespace kelvarin
