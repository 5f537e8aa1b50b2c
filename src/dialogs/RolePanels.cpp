/*
 * Implements the three windows that the role dialog opens: spending points, reading full stats and
 * choosing skills. AddPointWindow changes points through the role and game managers, then Announce
 * reports the change and redraws. MoreInfo builds its text in Lines and shows it in text rows that
 * it reuses. SwitchSkillWindow lists the player's skills and keeps its count current through the
 * RefreshSkillSelect event. Init must run on each window before it is shown, as it fetches the
 * nodes that the other methods use.
 */
#include "dialogs/RolePanels.h"

#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "data/skills/PassiveManager.h"
#include "dialogs/DialogManager.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "framework/Param.h"
#include "framework/events/EventManager.h"
#include "framework/touch/ButtonPress.h"

namespace kelvarin {

namespace {

/// The three attributes as the panel names them and finds their boxes.
struct Attribute {
    AttrType type;
    std::string_view name;
    std::string_view box;
};

// NameOf uses the number of an AttrType as an index here, so the entries must stand in the order
// of the enum. Refresh relies on the same order for its values.
constexpr std::array<Attribute, 3> attributes{{
    {AttrType::力量, "力量", "Liliang"},
    {AttrType::敏捷, "敏捷", "Minjie"},
    {AttrType::智力, "体魄", "Zhili"},
}};

std::string_view NameOf(AttrType type) {
    return attributes[static_cast<std::size_t>(type)].name;
}

/// A decimal number as short as it can be written: 2 as 2, 1.5 as 1.5.
std::string Plain(float value) {
    return fmt::format("{}", value);
}

}  // namespace

// The points panel

void AddPointWindow::Init() {
    _pointText = &Get<Text>("Content/Text");
    for (const Attribute& attribute : attributes) {
        const std::string box = fmt::format("Content/Box/{}/", attribute.box);
        const auto index = static_cast<std::size_t>(attribute.type);
        _descs[index] = &Get<Text>(box + "Desc");
        _names[index] = &Get<Text>(box + "Name");
        auto& press = Get<ButtonPress>(box + "Btn");
        // The type is copied into each listener, so every button keeps its own attribute. A click
        // spends one point, and a press opens the slider for several.
        press.onClick.Add([this, type = attribute.type] { AddPoint(type); });
        press.onPress.Add([this, type = attribute.type] { ShowAddPointMultiple(type); });
    }
    _addPointMultiple = &At("AddPointMultiple");
    _addPointDesc = &Get<Text>("AddPointMultiple/Text");
    _addPointMultipleCount = &Get<Text>("AddPointMultiple/Count");
    _addPointSlider = &Get<Slider>("AddPointMultiple/Slider");

    for (const std::string_view close : {"Image", "Content/Btn"}) Get<Button>(close).onClick.Add([this] { Hide(); });
    Get<Button>("Content/ResetBtn").onClick.Add([this] { ResetBtn(); });
    Get<Button>("AddPointMultiple/Btn").onClick.Add([this] { AddPointMultipleClick(); });
    Get<Button>("AddPointMultiple/CloseBtn").onClick.Add([this] { CloseAddPointMultiple(); });
    Hide();
}

// The role must not be null. The descriptions depend only on the role's id and are set here once,
// while Refresh rewrites the numbers that change with spending. The slider panel is closed first,
// because its range was set for an earlier state.
void AddPointWindow::Show(std::shared_ptr<const Role> role) {
    CloseAddPointMultiple();
    _role = std::move(role);
    Refresh();
    for (const Attribute& attribute : attributes)
        _descs[static_cast<std::size_t>(attribute.type)]->SetText(Roles().AddPointText(_role->roleId, attribute.type));
    GetNode().SetActive(true);
}

// The count follows the slider by being read again on every update while the panel is open. The
// reset also happens here, once Take returns true; the confirmation only asks for it.
void AddPointWindow::Update() {
    if (_addPointMultiple->IsActive()) _addPointMultipleCount->SetText(std::to_string(ToInt(_addPointSlider->Value())));
    if (_reset.Take()) ResetPlayerPoint();
}

void AddPointWindow::Refresh() {
    const PlayerAttr attr = Roles().GetPlayerAttr(*_role);
    _pointText->SetText(fmt::format("可分配点数：{}", attr.point));
    const std::array spent{attr.liliang, attr.minjie, attr.zhili};
    for (std::size_t i = 0; i < attributes.size(); ++i)
        _names[i]->SetText(fmt::format("{} {}", attributes[i].name, spent[i]));
}

// Must be called after the points have changed, because Refresh reads them anew. The log event
// carries a view of a local string, so a listener that keeps the text has to copy it.
void AddPointWindow::Announce(std::string_view what) {
    const std::string line = Roles().RoleName(_role->roleId) + std::string(what);
    Dialogs().Text(line);
    Events().Emit(EventText::CityLog, std::string_view(line));
    Events().Emit(EventText::RefreshRoleInfo);
    Refresh();
}

void AddPointWindow::AddPoint(AttrType attrType) {
    if (Roles().RolePoint(*_role) <= 0) return Dialogs().Prompt("没有可分配点数");
    Roles().RoleAddPoint(*_role, attrType);
    Announce(fmt::format("{}提升", NameOf(attrType)));
}

void AddPointWindow::ShowAddPointMultiple(AttrType attrType) {
    const int points = Roles().RolePoint(*_role);
    if (points <= 0) return Dialogs().Prompt("没有可分配点数");
    _addpointMultipleType = attrType;
    _addPointDesc->SetText(fmt::format("选择需要提高的 <color=#A62A2A>{}</color> 属性", NameOf(attrType)));
    // The value returns to 0 so that the last choice does not carry over to another attribute, and
    // the upper end is the number of points left now.
    _addPointSlider->SetValue(0);
    _addPointSlider->SetRange(0, ToFloat(points));
    _addPointMultipleCount->SetText("0");
    _addPointMultiple->SetActive(true);
}

// The points are checked again because some may have been spent since the slider opened. A count
// of 0, or one above what is left, changes nothing and leaves the panel open. A choice of 3 adds
// three single points but makes one announcement.
void AddPointWindow::AddPointMultipleClick() {
    const int count = ToInt(_addPointSlider->Value());
    if (count == 0 || Roles().RolePoint(*_role) < count) return;
    for (int point = 0; point < count; ++point) Roles().RoleAddPoint(*_role, _addpointMultipleType);
    Announce(fmt::format("{}提升", NameOf(_addpointMultipleType)));
    CloseAddPointMultiple();
}

// If Param::addPoint were 3, level 10 would give 30 points, with Param::heroPoint added for the
// default player role alone. A recruited role uses its army level in place of the player's.
// ResetPlayerAttr is not given this number, so a change to the point rules must keep the two in
// step.
int AddPointWindow::ResetPoints() const {
    const GameManager& game = Game();
    if (!_role->IsPlayer()) return Product(game.GetArmyLevel(_role->roleId), Param::addPoint);
    const int earned = Product(game.GetPlayerLevel(), Param::addPoint);
    return _role->roleId == Param::defaultPlayerRoleId ? Sum(earned, Param::heroPoint) : earned;
}

void AddPointWindow::ResetBtn() {
    Dialogs().Confirm(
        fmt::format("是否重新分配<color=#A62A2A>{}</color>点属性点", ResetPoints()),
        [self = Ref<AddPointWindow>(this)](int) {
            // The answer comes later, when the window may be gone, so the reference is tested
            // before use.
            if (self) self->_reset.Ask(*self);
        },
        0);
}

void AddPointWindow::ResetPlayerPoint() {
    Game().ResetPlayerAttr(*_role);
    Announce("重新分配点数");
}

// The stats panel

void MoreInfo::Init() {
    _roleImage = &Get<Image>("Content/Image");
    _roleName = &Get<Text>("Content/RoleName");
    _content = &At("Content/ScrollView/Viewport/Content");
    _line = &Resources::Get().LoadTemplate("Prefabs/UI/Prompt/Text");
    for (const std::string_view close : {"Image", "Content/Btn"}) Get<Button>(close).onClick.Add([this] { Hide(); });
    Hide();
}

// Six attribute lines come first, then one for each battle passive. ToInt cuts the decimals, so an
// attack speed of 0.875 is written as 87%.
std::vector<std::string> MoreInfo::Lines(const Role& role) {
    const RoleManager& roles = Roles();
    const RoleAttr attr = roles.GetRoleAttr(role);
    std::vector<std::string> lines{
        fmt::format("血量：{}", attr.hp),
        fmt::format("攻击力：{}", attr.atk),
        fmt::format("防御力：{}", attr.def),
        fmt::format("攻击速度：{}%", ToInt(attr.atkSpeed * 100.0f)),
        fmt::format("移动速度：{}", Plain(attr.speed * 100.0f / 100.0f)),
        fmt::format("攻击范围：{}码", ToInt(attr.atkRange * 100.0f)),
    };
    const std::vector<int> skills = roles.GetAllSkills(role);
    for (const auto& [type, passive] : roles.GetBattlePassives(role, skills))
        lines.push_back(Passives().PassiveText(passive, 0));
    return lines;
}

void MoreInfo::Show(const Role& role) {
    const RoleManager& roles = Roles();
    _roleImage->SetSprite(roles.GetUISprite(role.roleId));
    _roleImage->SetNativeSize();
    _roleName->SetText(fmt::format("{} Lv {}", roles.RoleName(role.roleId), roles.RoleLevel(role)));

    const std::vector<std::string> lines = Lines(role);
    // Rows are reused and never removed: all are hidden, missing ones are created, and as many as
    // needed are filled and shown. After a role with 8 lines, one with 7 leaves the eighth row
    // hidden, so no old text remains.
    for (Text* text : _texts) text->GetNode().SetActive(false);
    while (_texts.size() < lines.size()) {
        Node& line = _line->Instantiate(*_content);
        line.SetActive(false);
        _texts.push_back(&line.Get<Text>());
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        _texts[i]->SetText(lines[i]);
        _texts[i]->GetNode().SetActive(true);
    }
    GetNode().SetActive(true);
}

// The skill choice

void SwitchSkillWindow::Init() {
    _title = &Get<Text>("Content/Text");
    _skillSelectItems.Bind(At("Content/ScrollView/Viewport/Content"), "Prefabs/UI/Pendant/SkillSelectItem");
    Get<Button>("Content/Dialog").onClick.Add([this] { ShowDialog(); });
    for (const std::string_view close : {"Image", "Content/Btn"}) Get<Button>(close).onClick.Add([this] { Hide(); });
    Get<Button>("Content/CancelAll").onClick.Add([this] { CancelAll(); });
    Hide();
}

// RefreshText renews only the title, so a change of skills made elsewhere does not refill the list
// until the next Show.
void SwitchSkillWindow::LoadListener() {
    Events().AddListener(EventText::RefreshSkillSelect, {this, &SwitchSkillWindow::RefreshText});
}

void SwitchSkillWindow::Show() {
    RefreshText();
    const PlayerRole& player = *Game().player;
    // The list holds everything the player has learned, and the flag marks what is in use now.
    _skillSelectItems.Fill(player.allSkills, [&](SkillSelectItem& item, int skillId) {
        item.Show(skillId, Contains(player.skills, skillId));
    });
    GetNode().SetActive(true);
}

void SwitchSkillWindow::RefreshText() {
    _title->SetText(fmt::format("选择使用技能 （{} / {}）", Game().player->skills.size(), Game().MaxSkill()));
}

// The skills are cleared before the event, because its listeners read the player's list. Show then
// fills the rows again, which the event alone would not do in this window.
void SwitchSkillWindow::CancelAll() {
    Game().ClearSkill();
    Events().Emit(EventText::RefreshSkillSelect);
    Show();
}

void SwitchSkillWindow::ShowDialog() {
    Dialogs().Dialog("长按可查看技能详情");
}

}  // namespace kelvarin
