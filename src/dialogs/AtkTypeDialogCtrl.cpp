/*
 * Turns the damage factors of the battle into help text and writes it on one shared card. The two
 * Show overloads set an attack type against each armour, or an armour against each attack, with
 * one line per counterpart; PowerOf supplies the number and colour of a line. The other entries
 * hand a title, an icon and a text to ShowCard. Init finds the three widgets once, so it has to
 * run before a card is shown.
 */
#include "dialogs/AtkTypeDialogCtrl.h"

#include <fmt/ranges.h>

#include "battle/BattleManager.h"
#include "data/roles/RoleManager.h"
#include "engine/assets/Resources.h"

namespace kelvarin {

namespace {

/// The damage of an attack on an armour in whole percent, cut, and its colour: red below 100, green above.
struct Power {
    int percent;
    std::string_view color;
};

// A factor of 0.5 gives 50 in red, 1.0 gives 100 in black and 1.25 gives 125 in green. The colour
// follows the cut percent, not the factor, so 1.005 still reads as a black 100%.
Power PowerOf(AtkType atkType, DefType defType) {
    const int percent = ToInt(BattleManager::DamagePower(atkType, defType) * 100.0f);
    return {percent, percent < 100 ? "red" : percent == 100 ? "black" : "green"};
}

// Casts the numbers from 0 to enumCount - 1, so the enumerators have to be numbered from zero
// without gaps.
template <class Enum>
constexpr auto AllOf() {
    std::array<Enum, enumCount<Enum>> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<Enum>(i);
    return values;
}

}  // namespace

void AtkTypeDialogCtrl::Init() {
    UICtrl::Init();
    _title = &Get<Text>("Content/Title");
    _icon = &Get<Image>("Content/Icon");
    _desc = &Get<Text>("Content/Desc");
    AddButtonListener("Image", &AtkTypeDialogCtrl::Hide);
    Hide();
}

void AtkTypeDialogCtrl::Show(AtkType atkType) {
    _title->SetText(Name(atkType));
    _icon->SetSprite(Roles().GetAtkTypeSprite(atkType));
    _desc->SetText(ShowAtkTypeDesc(atkType));
    // The overload without arguments is the one from UICtrl. It comes last so that the card opens
    // with its new text already in place.
    Show();
}

void AtkTypeDialogCtrl::Show(DefType defType) {
    _title->SetText(Name(defType));
    _icon->SetSprite(Roles().GetDefTypeSprite(defType));
    _desc->SetText(ShowDefTypeDesc(defType));
    Show();
}

std::string AtkTypeDialogCtrl::ShowAtkTypeDesc(AtkType atkType) {
    std::vector<std::string> lines;
    for (const DefType defType : AllOf<DefType>()) lines.push_back(GetAtkTypeToDefText(atkType, defType));
    return fmt::format("{}", fmt::join(lines, "\n"));
}

std::string AtkTypeDialogCtrl::ShowDefTypeDesc(DefType defType) {
    std::vector<std::string> lines;
    for (const AtkType atkType : AllOf<AtkType>()) lines.push_back(GetDefTypeToAtkText(atkType, defType));
    return fmt::format("{}", fmt::join(lines, "\n"));
}

std::string AtkTypeDialogCtrl::GetAtkTypeToDefText(AtkType atkType, DefType defType) {
    const Power power = PowerOf(atkType, defType);
    return fmt::format("对 <color=black>{}</color> 造成 <color={}>{}%</color> 伤害", Name(defType), power.color,
                       power.percent);
}

// Takes attack then armour, like its counterpart above; only the name shown and the wording
// differ, so both cards give the same percent for a pair.
std::string AtkTypeDialogCtrl::GetDefTypeToAtkText(AtkType atkType, DefType defType) {
    const Power power = PowerOf(atkType, defType);
    return fmt::format("受到 <color=black>{}</color> <color={}>{}%</color> 的伤害", Name(atkType), power.color,
                       power.percent);
}

void AtkTypeDialogCtrl::ShowCard(std::string_view title, std::string_view icon, std::string_view desc) {
    _title->SetText(title);
    _icon->SetSprite(Resources::Get().LoadSprite(icon));
    _desc->SetText(desc);
    Show();
}

void AtkTypeDialogCtrl::ShowLv() {
    ShowCard("等级", "Textures/UI/等级", "当前角色的等级");
}

void AtkTypeDialogCtrl::ShowHp() {
    ShowCard("血量", "Textures/UI/Hp", "当前角色的生命值");
}

void AtkTypeDialogCtrl::ShowAtkSpeed() {
    ShowCard("攻击速度", "Textures/UI/AtkSpeed", "当前角色的攻击速度");
}

void AtkTypeDialogCtrl::ShowAtkRange() {
    ShowCard("攻击范围", "Textures/UI/AtkRange", "当前角色的攻击范围");
}

void AtkTypeDialogCtrl::ShowRenkou() {
    ShowCard("占用人口", "Textures/UI/人口", "当前角色占用人口");
}

// The formatted text is a temporary that lives until ShowCard returns, which covers the view
// passed to it.
void AtkTypeDialogCtrl::ShowLiliang(std::string_view text) {
    ShowCard("力量", "Textures/UI/力量", fmt::format("影响角色攻击力\n当前角色每点力量增加\n{}", text));
}

void AtkTypeDialogCtrl::ShowMinjie(std::string_view text) {
    ShowCard("敏捷", "Textures/UI/敏捷", fmt::format("影响角色防御力与攻击速度\n当前角色每点敏捷增加\n{}", text));
}

void AtkTypeDialogCtrl::ShowTipo(std::string_view text) {
    ShowCard("体魄", "Textures/UI/智力", fmt::format("影响角色血量\n当前角色每点体魄增加\n{}", text));
}

}  // namespace kelvarin
