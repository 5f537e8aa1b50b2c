/*
 * Words a halo's effects from a table with a row for each HaloType but 无, and its targets from the
 * enum's names or, for chosen units, from the names that Roles() holds.
 */
#include "data/skills/HaloManager.h"

#include "data/roles/RoleManager.h"

namespace kelvarin {

namespace {

using enum HaloType;

constexpr struct {
    HaloType type;
    // The braces take the value; 感染 has none, so its value is not shown.
    std::string_view text;
} kinds[] = {
    {增加攻击力, "攻击 + {}"},
    {增加防御力, "防御 + {}"},
    {增加移动速度, "移动速度 + {}%"},
    {增加攻击速度, "攻击速度 + {}%"},
    {增加攻击范围, "攻击范围 + {}码"},
    {增加攻击力百分比, "攻击力 + {}%"},
    {增加防御力百分比, "防御力 + {}%"},
    {闪避, "闪避 + {}%"},
    {命中, "命中 + {}%"},
    {暴击, "暴击 + {}%"},
    {吸血, "吸血 + {}%"},
    {负面状态持续时间减少, "负面状态持续时间减少{}%"},
    {正面状态持续时间增加, "正面状态持续时间增加{}%"},
    {生命恢复, "每秒恢复生命{}"},
    {暴击防御, "暴击防御 + {}%"},
    {感染, "感染"},
    {对魔族伤害提升, "对魔族伤害提升{}%"},
    {受到伤害减少, "受到伤害减少{}%"},
    {攻击附加真实伤害, "附加真实伤害{}%"},
    {生命恢复百分比, "每秒恢复生命{}%"},
};
static_assert(HasRowForEachValue(kinds));

}  // namespace

std::string HaloManager::HaloText(const HaloItem& haloItem) const {
    // 无 has no row and gives an empty text.
    if (!IsKnown(haloItem.haloType)) return "";
    return fmt::format(fmt::runtime(kinds[Index(haloItem.haloType)].text), haloItem.value);
}

std::string HaloManager::HaloTargetText(const HaloData& haloData) const {
    // Only 指定单位 is spelled out, as the names of its units joined by commas. An empty list gives an
    // empty text, and an id that the table of units lacks throws.
    if (haloData.haloTarget != HaloTarget::指定单位) return std::string(Name(haloData.haloTarget));
    std::vector<std::string> names;
    for (const int roleId : haloData.roleIds) names.push_back(Roles().RoleName(roleId));
    return fmt::to_string(fmt::join(names, ","));
}

}  // namespace kelvarin
