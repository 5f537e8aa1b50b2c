/*
 * Raises the hero and his troops through experience, points, skills and changes of class.
 * Experience for both runs through `GainsLevel`, on separate tables keyed by role id, and a new
 * level brings points and an achievement check. `UseCertificate` and `Convert` make all their
 * refusals first, then take the payment and end in `Transfer`, which switches the class and
 * teaches its skills.
 */
#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/rewards/AchieveManager.h"
#include "data/roles/ExperienceManager.h"
#include "data/roles/RaceManager.h"
#include "data/roles/RoleManager.h"
#include "data/skills/SkillManager.h"
#include "engine/core/Log.h"
#include "framework/Param.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

namespace {

constexpr int yongzhe = Param::defaultPlayerRoleId;
/// The level of 勇者 that earns the hero one more skill slot, in every class.
constexpr int extraSkillLevel = 100;

// Totals are never reset at a new level, and the threshold must be passed, not just met: if it is
// 100, a total of 100 stays and 101 rises. Experience beyond one level remains in the total and
// counts at the next call. A role without an entry is at level 1.
bool GainsLevel(ById<int>& levels, ById<float>& totals, int roleId, float exp) {
    const int level = ValueOr(levels, roleId, 1);
    float& total = totals[roleId] += exp;
    if (level >= Experience().MaxLevel()) {
        // At the highest level the total still grows, but is held at the table's maximum.
        total = std::min(total, ToFloat(Experience().GetMaxExperience()));
        return false;
    }
    if (total <= ToFloat(Experience().GetNextExperience(level))) return false;
    levels[roleId] = level + 1;
    return true;
}

bool IsIgnored(int skillId) {
    return Contains(Skills().IgnoreSkillIds(), skillId);
}

}  // namespace

bool GameManager::AddPlayerExperience(int roleId, float exp) {
    if (!GainsLevel(playerLevels, playerExperiences, roleId, exp)) return false;
    AddPlayerPoint(roleId, Param::addPoint);
    Achieves().Detection(AchieveType::玩家等级, roleId);
    return true;
}

bool GameManager::AddArmyExperience(int roleId, float exp) {
    if (!GainsLevel(armyLevels, armyExperiences, roleId, exp)) return false;
    AddArmyPoint(roleId, Param::addPoint);
    Achieves().Detection(AchieveType::部队等级, roleId);
    return true;
}

void GameManager::AddPlayerPoint(int roleId, int point) {
    // The test matters because `[]` would create an entry, and `Transfer` would then find one and
    // withhold the class's opening points.
    if (playerAttrs.contains(roleId)) Increase(playerAttrs[roleId].point, point);
}

void GameManager::ResetPlayerAttr(const Role& role) {
    // A class of the hero at level 5 gets five times `addPoint`: one share matches the opening
    // entry made by `Transfer`, four match the level-ups. The whole record is replaced, which
    // clears the points already spent.
    const int earned = Product(Roles().RoleLevel(role), Param::addPoint);
    if (role.IsPlayer()) {
        SetPlayerAttr({.point = Sum(earned, role.roleId == yongzhe ? Param::heroPoint : 0)});
    } else {
        armyAttrs[role.roleId] = {.point = earned};
    }
}

RoleAttr GameManager::YongzhePlayerAttr() const {
    const RoleData& row = Roles().roleDatas[yongzhe];
    const kelvarin::PlayerAttr points = PlayerAttr(yongzhe);
    // Each attribute feeds its own value, with 敏捷 counting for both defence and attack speed. A
    // base of 100 hp with 2.5 per point and 4 points in `zhili` gives 110.
    return {
        .hp = ToInt(ToFloat(row.hp) + row.zhiliGraw.hp * ToFloat(points.zhili)),
        .atk = ToInt(ToFloat(row.atk) + row.liliangGraw.atk * ToFloat(points.liliang)),
        .def = ToInt(ToFloat(row.def) + row.minjieGraw.def * ToFloat(points.minjie)),
        .atkSpeed = row.atkSpeed + row.minjieGraw.atkSpeed * ToFloat(points.minjie),
    };
}

int GameManager::MaxSkill() const {
    // The comparison adds 0 or 1. It looks at the level of 勇者, whatever class the hero holds now.
    return Param::maxSkill + (GetPlayerLevel(yongzhe) >= extraSkillLevel);
}

void GameManager::AddSkill(int skillId) {
    // An ignored skill or a full set is passed over silently, and `AddOnce` keeps a skill from
    // being equipped twice.
    if (!IsIgnored(skillId) && std::ssize(player->skills) < MaxSkill()) AddOnce(player->skills, skillId);
}

void GameManager::AddAllSkill(int skillId) {
    if (IsIgnored(skillId) || !AddOnce(player->allSkills, skillId)) return;
    // The extra slot is the player's to fill.
    if (std::ssize(player->skills) < Param::maxSkill) AddSkill(skillId);
    // Only a newly learned skill gets this far, whether or not it was also equipped.
    Achieves().Detection(AchieveType::技能数量);
}

void GameManager::LearnAllSkill() {
    Log::Info("学习全部技能");
    for (const int skillId : Skills().SkillDatas().Keys()) AddAllSkill(skillId);
}

void GameManager::Transfer(int roleId) {
    const RoleData& newClass = Roles().roleDatas[roleId];
    // `insert` leaves an existing entry alone, so a hero who returns to an earlier class finds its
    // points as he left them.
    playerAttrs.insert({roleId, {.point = Param::addPoint}});
    player->roleId = roleId;
    // Skills learned in earlier classes stay in `allSkills`; these are added to them.
    for (const int skillId : newClass.skills) AddAllSkill(skillId);
    Events().Emit(EventText::RefreshPlayerModel);
    Increase(transferCount);
    Achieves().Detection(AchieveType::转职次数);
}

std::string GameManager::UseCertificate(int itemId) {
    if (ItemCount(itemId) < 1) return "没有这张转职证";
    const int roleId = Items().TransferRoleId(itemId);
    if (roleId <= 0) return "这不是转职证";
    if (roleId == player->roleId) return "无法转职为当前职业";
    if (Roles().GetRaceType(roleId) != Roles().PlayerRaceType())
        return fmt::format("只能使用{}种族的转职证", Name(Roles().PlayerRaceType()));
    // The certificate goes only after every refusal, since `Transfer` itself refuses nothing.
    RemoveItem(itemId, 1);
    Transfer(roleId);
    return {};
}

std::string GameManager::ConvertShortage(RaceType raceType) const {
    const RaceData& race = Races().RaceData(raceType);
    for (const ItemContainer& need : race.itemContainers)
        if (ItemCount(need.itemId) < need.count) return Items().ItemName(need.itemId) + "数量不足";
    if (hunshi < race.hunshiCount) return fmt::format("{}数量不足", Param::Hunshi);
    return {};
}

std::string GameManager::Convert(RaceType raceType) {
    if (raceType == Roles().PlayerRaceType()) return "已经是这个种族";
    // Races that are not on offer are turned away before their row is looked up for the price.
    if (!Contains(Races().raceTypes, raceType)) return "无法转生为这个种族";
    if (std::string shortage = ConvertShortage(raceType); !shortage.empty()) return shortage;
    const RaceData& race = Races().RaceData(raceType);
    for (const ItemContainer& need : race.itemContainers) RemoveItem(need.itemId, need.count);
    if (race.hunshiCount > 0) AddHunshi(-race.hunshiCount);
    // A rebirth is also a change of class, so it raises `transferCount` here and `convertCount`
    // below.
    Transfer(race.defaultRoleId);
    Increase(convertCount);
    Achieves().Detection(AchieveType::转生次数);
    return {};
}

}  // namespace kelvarin
