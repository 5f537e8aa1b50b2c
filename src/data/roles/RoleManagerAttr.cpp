/*
 * Works out a unit's attributes from its row, its points or level, its equipment and its skills.
 * For a Role, the gains of equipment and skills are summed first, because they also raise the
 * three points that GetRoleAttrCsv then turns into growth, and the percentages come last. A unit
 * known only by its id and level has its points derived from the level instead. Spent points and
 * levels live in Game(), kept apart for the hero and for recruits, and IsPlayer decides which of
 * the two is asked.
 */
#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "data/skills/SkillManager.h"
#include "framework/Param.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

RoleAttr OwnBase(const RoleData& row) {
    return {.hp = row.hp, .atk = row.atk, .def = row.def, .atkSpeed = row.atkSpeed};
}

/// In any later class the hero stands on what he has made of the first.
RoleAttr HeroBase(const RoleData& row) {
    return row.roleId == Param::defaultPlayerRoleId ? OwnBase(row) : Game().YongzhePlayerAttr();
}

// The bonus joins the spent points before the addition scales both, and the addition is a
// fraction: 10 points, 5 more and 0.5 give 22.5.
float Raised(int points, int bonusPoints, float addition) {
    return ToFloat(Sum(points, bonusPoints)) * (1 + addition);
}

// Takes whole percents, unlike the fraction in Raised: 25 gives 1.25, and 0 changes nothing.
float Factor(int percent) {
    return ToFloat(percent) / 100 + 1;
}

}  // namespace

RoleAttr RoleManager::GetRoleAttr(const Role& role) const {
    const RoleData& row = roleDatas[role.roleId];
    const RoleAttr base = role.IsPlayer() ? HeroBase(row) : OwnBase(row);
    RoleBaseAttr sum{.hp = base.hp,
                     .atk = base.atk,
                     .def = base.def,
                     .atkSpeed = base.atkSpeed,
                     .atkRange = row.atkRange,
                     .speed = row.speed};
    // Equipment and skills must both be in the sum before the points are raised below, since their
    // liliang, minjie and zhili, and the additions to these, feed the growth.
    sum += EquipAttr(role);
    sum += Skills().SkillAttr(role);

    const PlayerAttr points = GetPlayerAttr(role);
    const RoleAttrCsv growth = GetRoleAttrCsv(
        Raised(points.liliang, sum.liliang, sum.liliangAddition), Raised(points.minjie, sum.minjie, sum.minjieAddition),
        Raised(points.zhili, sum.zhili, sum.zhiliAddition), row.liliangGraw, row.minjieGraw, row.zhiliGraw);
    // With a base of 100, a growth of 50 and 50 percent, attack comes to (100 + 50) × 1.5 = 225,
    // but defence to 50 × 1.5 + 100 = 175. Health takes its growth without a percent, and range
    // and speed take none at all.
    return {
        .level = RoleLevel(role),
        .hp = Sum(sum.hp, ToInt(growth.hp)),
        .atk = ToInt((ToFloat(sum.atk) + growth.atk) * Factor(sum.atkPer)),
        // Unlike that of attack, the percent of defence counts only for what has grown.
        .def = ToInt(growth.def * Factor(sum.defPer) + ToFloat(sum.def)),
        .atkSpeed = sum.atkSpeed + growth.atkSpeed,
        .atkRange = sum.atkRange,
        .speed = sum.speed,
    };
}

RoleAttr RoleManager::GetRoleAttr(int roleId, int level, bool withSkill) const {
    const RoleData& row = roleDatas[roleId];
    // The row describes level 1, where nothing has grown yet. At level 11 a liliangUp of 1.5
    // stands for 15 points.
    const float levelsGained = ToFloat(Sum(level, -1));
    const RoleAttrCsv growth =
        GetRoleAttrCsv(row.liliangUp * levelsGained, row.minjieUp * levelsGained, row.zhiliUp * levelsGained,
                       row.liliangGraw, row.minjieGraw, row.zhiliGraw);
    RoleBaseAttr sum{
        .hp = Sum(row.hp, ToInt(growth.hp)),
        .atk = Sum(row.atk, ToInt(growth.atk)),
        .def = Sum(row.def, ToInt(growth.def)),
        .atkSpeed = row.atkSpeed + growth.atkSpeed,
        .atkRange = row.atkRange,
        .speed = row.speed,
    };
    // Added once the growth is settled, so a skill counts here by its flat gains and does not
    // raise the points behind the growth.
    if (withSkill) sum += Skills().SkillAttr(roleId);
    return {level, sum.hp, sum.atk, sum.def, sum.atkSpeed, sum.atkRange, sum.speed};
}

RoleBaseAttr RoleManager::EquipAttr(const Role& role) const {
    RoleBaseAttr sum;
    for (const int equipId : role.WornEquipIds()) sum += Items().EquipToRoleBaseAttr(equipId);
    return sum;
}

RoleAttrCsv RoleManager::RoleAttrGraw(int roleId, AttrType attrType) const {
    const RoleData& row = roleDatas[roleId];
    switch (attrType) {
        case AttrType::力量: return row.liliangGraw;
        case AttrType::敏捷: return row.minjieGraw;
        case AttrType::智力: return row.zhiliGraw;
    }
    // Reached only by a value that is none of the three above.
    return {};
}

// Each attribute feeds its own results: zhili health, liliang attack, minjie defence and attack
// speed. Other gains in the three rows are passed over, among them the one for range. Health,
// attack and defence drop their fraction here, before a caller applies any percent, so 3 points at
// 1.5 count as 4; attack speed keeps it, because its gains are themselves small fractions.
RoleAttrCsv RoleManager::GetRoleAttrCsv(float liliang, float minjie, float zhili, const RoleAttrCsv& lAttr,
                                        const RoleAttrCsv& mAttr, const RoleAttrCsv& zAttr) const {
    return {
        .hp = std::trunc(zAttr.hp * zhili),
        .atk = std::trunc(lAttr.atk * liliang),
        .def = std::trunc(mAttr.def * minjie),
        .atkSpeed = mAttr.atkSpeed * minjie,
    };
}

// Unlike GetRoleAttr, this counts neither equipment nor skills and leaves the speed unset.
RoleAttr RoleManager::ToPlayerAttr(int roleId) const {
    const RoleData& row = roleDatas[roleId];
    const RoleAttr base = HeroBase(row);
    const PlayerAttr points = Game().PlayerAttr();
    // Here all three attributes count towards each result, where GetRoleAttrCsv takes only one.
    // The member pointer picks the gain: 10, 5 and 3 points with gains of 2, 1 and 0 make 25.
    const auto growth = [&](float RoleAttrCsv::*gain) {
        return row.liliangGraw.*gain * ToFloat(points.liliang) + row.minjieGraw.*gain * ToFloat(points.minjie) +
               row.zhiliGraw.*gain * ToFloat(points.zhili);
    };
    return {
        .level = Game().GetPlayerLevel(roleId),
        .hp = Sum(base.hp, ToInt(growth(&RoleAttrCsv::hp))),
        .atk = Sum(base.atk, ToInt(growth(&RoleAttrCsv::atk))),
        .def = Sum(base.def, ToInt(growth(&RoleAttrCsv::def))),
        .atkSpeed = base.atkSpeed + growth(&RoleAttrCsv::atkSpeed),
        .atkRange = row.atkRange + growth(&RoleAttrCsv::atkRange),
    };
}

PlayerAttr RoleManager::GetPlayerAttr(const Role& role) const {
    return role.IsPlayer() ? Game().PlayerAttr(role.roleId) : Game().ArmyAttr(role.roleId);
}

int RoleManager::RolePoint(const Role& role) const {
    return role.IsPlayer() ? Game().PlayerPoint(role.roleId) : Game().ArmyPoint(role.roleId);
}

void RoleManager::RoleAddPoint(const Role& role, AttrType attrType) const {
    if (RolePoint(role) <= 0) return;
    // A reference into the game's own state: the method is const, yet it changes what Game()
    // holds.
    PlayerAttr& points = (role.IsPlayer() ? Game().playerAttrs : Game().armyAttrs)[role.roleId];
    // The array must follow the order of AttrType, whose index picks the entry. An index past the
    // third throws here, before the point is taken, so such a call costs nothing.
    Increase(*std::array{&points.liliang, &points.minjie, &points.zhili}.at(Index(attrType)));
    --points.point;
}

int RoleManager::RoleLevel(const Role& role) const {
    return role.IsPlayer() ? Game().GetPlayerLevel(role.roleId) : Game().GetArmyLevel(role.roleId);
}

// A gain of zero gets no line, so the text is empty when the attribute gives nothing. Attack speed
// is stored as a fraction and shown in percent: 0.02 reads as 2 percent.
std::string RoleManager::AddPointText(int roleId, AttrType attrType) const {
    const RoleAttrCsv gain = RoleAttrGraw(roleId, attrType);
    std::vector<std::string> lines;
    if (gain.hp > 0) lines.push_back(fmt::format("血量 <color=#119A6E>+ {}</color>", ToInt(gain.hp)));
    if (gain.atk > 0) lines.push_back(fmt::format("攻击 <color=#9A2D11>+ {:.7g}</color>", gain.atk));
    if (gain.def > 0) lines.push_back(fmt::format("防御 <color=#9A6511>+ {:.7g}</color>", gain.def));
    if (gain.atkSpeed > 0)
        lines.push_back(
            fmt::format("攻击速度 <color=#9A1178>+ {}%</color>", GameUtils::FormatFixed(gain.atkSpeed * 100, 1)));
    if (gain.atkRange > 0) lines.push_back(fmt::format("攻击范围 <color=#52119A>+ {:.7g}</color>", gain.atkRange));
    return fmt::to_string(fmt::join(lines, "\n"));
}

IntRange RoleManager::EnemyLevelBand(BattleLevel battleLevel) {
    // One band for each BattleLevel, in the order of the enum: index 2 draws from 15 to 20.
    // Neighbouring bands may touch or leave gaps.
    static constexpr IntRange bands[] = {
        {1, 3},     {5, 10},    {15, 20},   {25, 30},   {35, 40},   {55, 60},   {70, 80},   {90, 100},
        {100, 120}, {140, 160}, {180, 200}, {230, 250}, {280, 300}, {350, 370}, {380, 400},
    };
    // Catches a level added without its band, though not two bands in the wrong order.
    static_assert(std::size(bands) == enumCount<BattleLevel>);
    // The test comes before the index, which would otherwise reach outside the array.
    return IsKnown(battleLevel) ? bands[Index(battleLevel)] : IntRange{1, 1};
}

}  // namespace kelvarin
