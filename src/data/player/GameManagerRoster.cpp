/*
 * Keeps the player's army, which has three parts: the hero in player, recruited heroes as shared
 * objects in roles, and troops as bare ids in roleIds. Recruit checks the unlock, population and
 * price before it adds to either list. The lookups differ in which parts they cover, so a caller
 * has to pick the one that includes the player or the troops as needed.
 */
#include "data/cities/CityManager.h"
#include "data/player/GameManager.h"
#include "data/rewards/AchieveManager.h"
#include "data/roles/RoleManager.h"
#include "framework/Param.h"

namespace kelvarin {

// The pointers do not own the heroes, and the player comes first if there is one.
std::vector<Role*> GameManager::AllHeroes() const {
    std::vector<Role*> heroes;
    if (player) heroes.push_back(player.get());
    for (const auto& role : roles) heroes.push_back(role.get());
    return heroes;
}

std::shared_ptr<Role> GameManager::GetRole(int roleId) const {
    const auto* role = FindBy(roles, &Role::roleId, roleId);
    return role ? *role : nullptr;
}

// Finds the owner by address, not by id, so a copy of a hero yields null.
std::shared_ptr<Role> GameManager::Share(const Role& role) const {
    if (player.get() == &role) return player;
    for (const std::shared_ptr<Role>& hero : roles)
        if (hero.get() == &role) return hero;
    return nullptr;
}

void GameManager::AddRole(std::shared_ptr<Role> role) {
    const int roleId = role->roleId;
    // Has to run before push_back, or HasRole would find the new hero and the report would never
    // go out.
    if (!HasRole(roleId)) Achieves().Detection(AchieveType::获得英雄, roleId);
    // An id that already has an entry in armyAttrs gets no second grant of points.
    if (!armyAttrs.contains(roleId)) AddArmyPoint(roleId, Param::addPoint);
    roles.push_back(std::move(role));
}

std::vector<std::shared_ptr<Role>> GameManager::RoleDies() const {
    return Filtered(roles, &Role::isDie);
}

std::string GameManager::Recruit(int roleId) {
    // Hides the member list of the same name for the rest of the method.
    const RoleManager& roles = Roles();
    // Only heroes are unique; a troop id may be recruited again and again.
    if (roles.IsHero(roleId) && HasRole(roleId)) return "已经招募";
    if (!Contains(Cities().GetZhaomuRoleIds(), roleId)) return "尚未解锁";
    // Filling the limit exactly is allowed: with a limit of 10 and 8 in use, a unit of 2 passes
    // and one of 3 is refused.
    if (renkou < GetExistingRenkou() + roles.GetRenkou(roleId)) return "人口已达上限";
    const ResourceConsume cost = roles.RoleResourceConsume(roleId);
    if (std::string shortage = ConsumeResourVerify(cost); !shortage.empty()) return shortage;
    ConsumeResource(cost);
    if (roles.IsHero(roleId)) {
        AddRole(roles.DataToRole(roleId));
    } else {
        AddRole(roleId);
    }
    return {};
}

// Resting heroes free their share, troops count once per unit, and the player is not counted.
int GameManager::GetExistingRenkou() const {
    int inUse = 0;
    for (const auto& role : roles)
        if (!role->isXiuxi) Increase(inUse, Roles().GetRenkou(role->roleId));
    for (const int roleId : roleIds) Increase(inUse, Roles().GetRenkou(roleId));
    return inUse;
}

std::vector<Army> GameManager::GetHeros() const {
    std::vector<Army> rows;
    for (const Role* role : AllHeroes())
        rows.push_back({role->roleId, 1, role->IsPlayer() ? RoleType::玩家 : RoleType::英雄});
    return rows;
}

bool GameManager::HasBattleRole(BattleType battleType, int battleItemId) const {
    // The list of permitted ids is fetched once and kept inside the callable for all the checks
    // below.
    const auto isAllowed = std::bind_front(GameUtils::IsAllowed, GameUtils::GetBattleRoleIds(battleType, battleItemId));
    const auto isReady = [&](const auto& role) { return !role->isDie && !role->isXiuxi && isAllowed(role->roleId); };
    // Needs player to be set. Troops have no state of their own, so permission alone decides for
    // them.
    return (!player->isXiuxi && isAllowed(Param::defaultPlayerRoleId)) || std::ranges::any_of(roles, isReady) ||
           std::ranges::any_of(roleIds, isAllowed);
}

}  // namespace kelvarin
