/*
 * Fills the table of units from its rows and answers from it what a recruit costs, which troops a
 * fight has cost, and which prefab and sprites show a unit. Init has to come before the lookups by
 * id, since they read the rows that it loads. Levels and the roster are asked of Game() at each
 * call, so an answer holds only until they change.
 */
#include "data/roles/RoleManager.h"

#include "data/player/GameManager.h"
#include "data/roles/RaceManager.h"
#include "data/skills/ThrowManager.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

// One cell packs five gains joined by '@'. The fourth is kept in thousandths and the others in
// hundredths, so a 20 in fourth place becomes 0.02.
RoleAttrCsv ReadGrowth(const Cell& cell) {
    const Parts gain = cell.Split('@');
    return {gain[0].Hundredths(), gain[1].Hundredths(), gain[2].Hundredths(), ToFloat(gain[3].Int()) / 1000,
            gain[4].Hundredths()};
}

// Columns are bound by position: a column inserted in the table shifts the index of those after
// it. The designated initialisers must also keep the order in which RoleData declares its fields.
RoleData ReadRole(const Row& row) {
    return {
        .roleId = row[0].Int(),
        .roleName = row[1].Text(),
        .roleDesc = row[2].Text(),
        .raceType = row[3].Enum<RaceType>(),
        .hp = row[4].Int(),
        .speed = row[5].Hundredths(),
        .atkSpeed = row[6].Hundredths(),
        .damageFrame = row[7].Int(),
        .skillFrame = row[8].Int(),
        .skills = row[9].Ints('@'),
        .atk = row[10].Int(),
        .def = row[11].Int(),
        .atkType = row[12].Enum<AtkType>(),
        .defType = row[13].Enum<DefType>(),
        .atkRange = row[14].Hundredths(),
        .throwId = row[15].Int(),
        .isHero = row[16].Flag(),
        .liliangUp = row[17].Hundredths(),
        .minjieUp = row[18].Hundredths(),
        .zhiliUp = row[19].Hundredths(),
        .uiSprite = row[20].Text(),
        .resourceConsume = {.jinqian = row[21].Int(), .liangshi = row[22].Int(), .hunshi = row[23].Int()},
        .renkou = row[24].Int(),
        .liliangGraw = ReadGrowth(row[25]),
        .minjieGraw = ReadGrowth(row[26]),
        .zhiliGraw = ReadGrowth(row[27]),
        .experience = row[28].Int(),
        .modelName = row[29].Text(),
    };
}

}  // namespace

void RoleManager::Init() {
    roleDatas.Load(ReadRole);
}

RaceType RoleManager::PlayerRaceType() const {
    return GetRaceType(Game().player->roleId);
}

// A unit without a throw gets 0, and Throws() is asked only for ids above 0.
float RoleManager::ThrowSpeed(int roleId) const {
    return HasThrow(roleId) ? Throws().GetThrowSpeed(ThrowId(roleId)) : 0;
}

std::shared_ptr<Role> RoleManager::DataToRole(int roleId) const {
    return roleDatas.Contains(roleId) ? std::make_shared<Role>(Role{roleId}) : nullptr;
}

ResourceConsume RoleManager::RoleResourceConsume(int roleId) const {
    // The level counts from its first step: level 1 already gives 1.01, and at level 50 an amount
    // of 100 becomes 150.
    const float factor = 1 + ToFloat(Game().GetArmyLevel(roleId)) / 100;
    // A copy, so that the scaling below leaves the row in the table as it was.
    ResourceConsume price = roleDatas[roleId].resourceConsume;
    for (int* amount : {&price.jinqian, &price.mucai, &price.liangshi, &price.tiekuang, &price.hunshi})
        *amount = ToInt(ToFloat(*amount) * factor);
    return price;
}

std::vector<int> RoleManager::GetDieRoleIds(std::span<const int> roleIds) const {
    std::vector<int> lost;
    // The count starts at the number of survivors, so only the difference is listed: five of a
    // kind on the roster with three among the survivors add its id twice. With no survivors the
    // whole troop is listed.
    for (const Army& troop : CountTroops(Game().roleIds))
        for (auto unit = std::ranges::count(roleIds, troop.roleId); unit < troop.count; ++unit)
            lost.push_back(troop.roleId);
    return lost;
}

const Template& RoleManager::LoadRolePrefab(int roleId) const {
    const RoleData& row = roleDatas[roleId];
    // A unit without a modelName is found by its roleName, so renaming it means renaming its
    // prefab too.
    return Resources::Get().LoadTemplate("Prefabs/Role/" + (row.modelName.empty() ? row.roleName : row.modelName));
}

const Sprite& RoleManager::GetUISprite(int roleId) const {
    return Resources::Get().LoadSprite("Prefabs/UI/Role/" + roleDatas[roleId].uiSprite);
}

const Sprite& RoleManager::GetRaceSprite(int roleId) const {
    return Races().GetRaceSprite(GetRaceType(roleId));
}

const Sprite& RoleManager::GetPositionSprite(bool isArcher) const {
    return Resources::Get().LoadSprite(isArcher ? "Textures/UI/射手" : "Textures/UI/战士");
}

// Draws anew at each call; whoever needs the same grave again has to keep the sprite.
const Sprite& RoleManager::CreateGraveSprite() const {
    return _graveSprites.GetSprite(fmt::format("坟墓{}", GameUtils::Range(1, 5)));
}

}  // namespace kelvarin
