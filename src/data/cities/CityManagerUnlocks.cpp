/*
 * Combines the tables with the player's record in Game() to tell what is open now and what a given
 * building, exploration or win would open. Everything is worked out anew on each call, so the
 * answers follow the record without any update step. AreMet is the shared test: the lists of open
 * things apply it to a record's full needs, and OpenedBy applies it after setting one need aside.
 */
#include "data/cities/CityManager.h"
#include "data/player/GameManager.h"
#include "engine/core/Lists.h"

namespace kelvarin {

namespace {

template <class Record>
std::vector<int> OpenedBy(const Table<Record>& table, int Prerequisites::*kind, int id) {
    // The lambda takes its Prerequisites by value, so the exchange changes a copy and not the
    // table. It must come first: it compares the need in question and zeroes it, leaving AreMet to
    // judge the others. A building that asks for building 3 and exploration 5 is listed for
    // building 3 once exploration 5 is done, even if 3 is not yet built. An id of 0 would match
    // the records that have 0 for this kind.
    return table.KeysWhere(
        [&](Prerequisites needs) { return std::exchange(needs.*kind, 0) == id && CityManager::AreMet(needs); });
}

}  // namespace

bool CityManager::AreMet(const Prerequisites& needs) {
    // All three needs must hold, and one that is 0 or less passes without a look at the record.
    return (needs.preBuildId <= 0 || Game().IsBuilt(needs.preBuildId)) &&
           (needs.preTansuoId <= 0 || Game().IsTansuoed(needs.preTansuoId)) &&
           (needs.preChallengeId <= 0 || Game().IsChallenged(needs.preChallengeId));
}

std::vector<int> CityManager::GetBuildList() const {
    return buildItemDatas.KeysWhere(
        [](const BuildItemData& building) { return !Game().IsBuilt(building.buildItemId) && AreMet(building); });
}

std::vector<int> CityManager::GetTansuoList(int cityId) const {
    // The result keeps the order of the city's own list. An id in that list without a row in the
    // exploration table throws.
    return Filtered(cityDatas[cityId].tansuoIds, [this](int tansuoId) { return AreMet(tansuoDatas[tansuoId]); });
}

std::vector<int> CityManager::GetChallengeList(int cityId) const {
    // A challenge with refreshTime 0 drops out once it is won; with any other value it stays
    // listed after a win, and how much time has passed is not considered here.
    return Filtered(cityDatas[cityId].challengeIds, [this](int challengeId) {
        const ChallengeData& challenge = challengeDatas[challengeId];
        return AreMet(challenge) && (challenge.refreshTime != 0 || !Game().IsChallenged(challengeId));
    });
}

std::vector<int> CityManager::GetZhaomuRoleIds() const {
    std::vector<int> roleIds;
    // Several buildings may offer the same role, so each is added once, in the order in which the
    // buildings first offer it.
    for (const int buildItemId : Game().builts)
        for (const int roleId : buildItemDatas[buildItemId].roleIds)
            if (!Game().HasRole(roleId)) AddOnce(roleIds, roleId);
    return roleIds;
}

bool CityManager::HasZhaomuRoleId() const {
    // This can be true while GetZhaomuRoleIds is empty, namely when everyone on offer has joined.
    return std::ranges::any_of(Game().builts, [this](int id) { return !buildItemDatas[id].roleIds.empty(); });
}

bool CityManager::HasBuilt(BuildFunctionType function) const {
    // The function's value plays no part; one finished building of this type is enough.
    return std::ranges::any_of(Game().builts, [&](int id) { return buildItemDatas[id].buildFunctionType == function; });
}

std::vector<int> CityManager::BossChallangeIds() const {
    return challengeDatas.KeysWhere(
        [](const ChallengeData& challenge) { return challenge.isBoss && Game().IsChallenged(challenge.challengeId); });
}

std::vector<int> CityManager::BuildPostpositionBuildIds(int buildItemId) const {
    // Only buildings are searched, since the table readers clear this need for explorations and
    // challenges. The result may include buildings that already stand, because OpenedBy does not
    // look at whether a record is itself completed.
    return OpenedBy(buildItemDatas, &Prerequisites::preBuildId, buildItemId);
}

std::vector<int> CityManager::ChallengePostpositionBuildIds(int challengeId) const {
    return OpenedBy(buildItemDatas, &Prerequisites::preChallengeId, challengeId);
}

std::vector<int> CityManager::ChallengePostpositionChallengeIds(int challengeId) const {
    return OpenedBy(challengeDatas, &Prerequisites::preChallengeId, challengeId);
}

std::vector<int> CityManager::ChallengePostpositionTansuoIds(int challengeId) const {
    return OpenedBy(tansuoDatas, &Prerequisites::preChallengeId, challengeId);
}

std::vector<int> CityManager::TansuoPostpositionBuildIds(int tansuoId) const {
    return OpenedBy(buildItemDatas, &Prerequisites::preTansuoId, tansuoId);
}

std::vector<int> CityManager::TansuoPostpositionChallengeIds(int tansuoId) const {
    return OpenedBy(challengeDatas, &Prerequisites::preTansuoId, tansuoId);
}

std::vector<int> CityManager::TansuoPostpositionTansuoIds(int tansuoId) const {
    return OpenedBy(tansuoDatas, &Prerequisites::preTansuoId, tansuoId);
}

}  // namespace kelvarin
