/*
 * Loads the table of races and steps through those on offer, with one walk for both directions
 * that leaves out the player's own race.
 */
#include "data/roles/RaceManager.h"

#include "data/roles/RoleManager.h"

namespace kelvarin {

namespace {

ItemContainer ReadCost(const Cell& entry) {
    const Parts cost = entry.Split('#');
    return {cost[0].Int(), cost[1].Int()};
}

RaceData ReadRace(const Row& row) {
    return {
        .raceType = row[0].Enum<RaceType>(),
        .raceName = row[1].Text(),
        .raceDesc = row[2].Text(),
        .raceSprite = row[3].Text(),
        .itemContainers = row[4].List('@', ReadCost),
        .hunshiCount = row[5].Int(),
        .defaultRoleId = row[6].Int(),
        .isDisabled = row[7].Flag(),
    };
}

/// From a race that is not in the ring, the walk starts at the ring's first.
RaceType After(RaceType from, std::vector<RaceType> ring) {
    // After the turn the ring begins behind `from` and ends with it: from B, the ring A, B, C
    // becomes C, A, B. If C is the player's own race, the answer is A.
    if (const auto place = std::ranges::find(ring, from); place != ring.end())
        std::rotate(ring.begin(), place + 1, ring.end());
    const RaceType own = Roles().PlayerRaceType();
    std::erase(ring, own);
    // The ring is empty here when no race but the player's own is on offer.
    return ring.empty() ? own : ring.front();
}

}  // namespace

void RaceManager::Init() {
    raceDatas.Load(ReadRace);
    raceTypes = raceDatas.KeysWhere([](const auto& race) { return !race.isDisabled; });
}

const Sprite& RaceManager::GetRaceSprite(RaceType raceType) const {
    return Resources::Get().LoadSprite("Textures/Race/" + raceDatas[raceType].raceSprite);
}

RaceType RaceManager::DefaultRaceType() const {
    return NextRaceType(Roles().PlayerRaceType());
}

RaceType RaceManager::NextRaceType(RaceType raceType) const {
    return After(raceType, raceTypes);
}

RaceType RaceManager::PreRaceType(RaceType raceType) const {
    // A reversed copy turns the step forwards into one backwards and leaves `raceTypes` as it is.
    return After(raceType, {raceTypes.rbegin(), raceTypes.rend()});
}

}  // namespace kelvarin
