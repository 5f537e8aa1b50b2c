#pragma once

#include <algorithm>
#include <map>
#include <queue>
#include <set>

#include "battle/Battle.h"
#include "battle/units/BattleRole.h"
#include "data/cities/CityManager.h"
#include "data/cities/LoadDataManager.h"
#include "data/cities/MapManager.h"
#include "data/items/DuihuanManager.h"
#include "data/items/ItemManager.h"
#include "data/player/CaijiManager.h"
#include "data/player/GameManager.h"
#include "data/rewards/AchieveManager.h"
#include "data/rewards/RewardManager.h"
#include "data/roles/RaceManager.h"
#include "data/roles/RoleManager.h"
#include "data/skills/SkillManager.h"
#include "data/skills/ThrowManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/templates/Template.h"
#include "engine/world/Animation.h"
#include "framework/Param.h"
#include "support/EngineTest.h"
#include "support/Games.h"
#include "support/Shots.h"

namespace kelvarin {

/// A new game over the shipped tables, with a battlefield: what a player meets in the first two cities.
class ContentTest : public EngineTest {
protected:
    ContentTest() {
        Games::StartRules();
        Games::BeginNew();
        battle = &Games::MakeBattle();
        Game().showDamage = false;
    }

    struct Outcome {
        bool won = false;
        float seconds = 0;
    };

    /// Plays a fight to its end, or for `limit` seconds, and closes it as the win or loss window would.
    Outcome Fight(const BattleData& data, int limit = 180) {
        battle->RemoveAllThrows();
        battle->BattleBegin(data);
        int frames = 0;
        while (!battle->IsOver() && frames < limit * Drive::framesPerSecond) {
            Drive::Step();
            ++frames;
        }
        const Outcome outcome{battle->IsOver() && battle->GetActiveRoles(Camp::敌方).empty(),
                              ToFloat(frames) / Drive::framesPerSecond};
        battle->BattleEnd();
        return outcome;
    }

    static BattleData Stage(int tansuoId, size_t stage) {
        const TansuoData& place = Cities().tansuoDatas[tansuoId];
        return {.battleType = BattleType::探索,
                .battleEnvType = place.battleEnvType,
                .battleItemId = tansuoId,
                .armies = Cities().CreateBattleArmies(place.battleLevel, place.tansuoItemDatas.at(stage).armies),
                .battleRewardItemDatas = Rewards().GetTansuoRewardItemDatas(place)};
    }

    static BattleData Challenge(int challengeId) {
        const ChallengeData& challenge = Cities().challengeDatas[challengeId];
        return {.battleType = BattleType::挑战,
                .battleEnvType = challenge.battleEnvType,
                .battleItemId = challengeId,
                .armies = Cities().CreateBattleArmies(challenge.battleLevel, challenge.battleData.armies),
                .battleRewardItemDatas = challenge.battleData.battleRewardItemDatas};
    }

    /// A new game whose hero has reached `level` and spent every point in turn on the three attributes, with troops
    /// and heroes of that level.
    static void Army(int level, const std::vector<int>& roleIds) {
        Games::BeginNew();
        Game().SetPlayerLevel(level);
        Game().ResetPlayerAttr(*Game().player);
        for (int point = 0; Game().PlayerPoint() > 0; ++point)
            Roles().RoleAddPoint(*Game().player, std::array{AttrType::力量, AttrType::智力, AttrType::敏捷}[point % 3]);
        for (const int roleId : roleIds) {
            if (Roles().IsHero(roleId)) {
                Game().AddRole(Roles().DataToRole(roleId));
            } else {
                Game().AddRole(roleId);
            }
            Game().SetArmyLevel(roleId, level);
        }
    }

    /// How many of `runs` fights the army of `level` wins.
    int Wins(int runs, int level, const std::vector<int>& roleIds, const std::function<BattleData()>& battleData) {
        int wins = 0;
        for (int run = 0; run < runs; ++run) {
            Army(level, roleIds);
            wins += Fight(battleData()).won;
        }
        return wins;
    }

    Battle* battle = nullptr;
};

/// When each building, exploration and challenge first opens in a game that builds whatever it may and wins every
/// fight that a city offers, taking nothing else into account: round 0 is what a new game offers, round 1 what that
/// opens, and so on. A place that no city lists is never fought, and so opens nothing.
struct Opening {
    std::map<int, int> buildings;
    std::map<int, int> tansuos;
    std::map<int, int> challenges;
    /// The shop's level once the buildings of each round stand.
    std::vector<int> shopLevels;

    /// Plays it out on the game that is loaded, which it leaves with everything done.
    static Opening Walk() {
        const auto met = &CityManager::AreMet;
        Opening opening;
        for (int round = 0;; ++round) {
            std::set<int> buildings, tansuos, challenges;
            for (const auto& [id, building] : Cities().buildItemDatas)
                if (!opening.buildings.contains(id) && met(building)) buildings.insert(id);
            for (const auto& [cityId, city] : Cities().cityDatas) {
                for (const int id : city.tansuoIds)
                    if (const TansuoData* place = Cities().tansuoDatas.Find(id);
                        place && !opening.tansuos.contains(id) && met(*place))
                        tansuos.insert(id);
                for (const int id : city.challengeIds)
                    if (const ChallengeData* challenge = Cities().challengeDatas.Find(id);
                        challenge && !opening.challenges.contains(id) && met(*challenge))
                        challenges.insert(id);
            }
            if (buildings.empty() && tansuos.empty() && challenges.empty()) return opening;
            for (const int id : buildings) {
                opening.buildings[id] = round;
                Game().AddBuilt(id);
            }
            for (const int id : tansuos) {
                opening.tansuos[id] = round;
                Game().TansuoSuccess(id);
            }
            for (const int id : challenges) {
                opening.challenges[id] = round;
                Game().ChallengeSuccess(id);
            }
            opening.shopLevels.push_back(Game().shopLevel);
        }
    }

    /// The round in which the first building of that function stands, or -1.
    int Built(BuildFunctionType function) const {
        int first = -1;
        for (const auto& [id, round] : buildings)
            if (Cities().buildItemDatas[id].buildFunctionType == function && (first < 0 || round < first))
                first = round;
        return first;
    }

    /// The round in which the last boss opens: the end of the game, before which all that it asks for has to be had.
    int LastBoss() const {
        int last = -1;
        for (const auto& [id, round] : challenges)
            if (Cities().challengeDatas[id].isBoss) last = std::max(last, round);
        return last >= 0 ? last : static_cast<int>(shopLevels.size());
    }
};

/// Walks of the hero on a map, over a grid of tenths of a unit.
class Walks {
public:
    Walks(const MapObject& map, Vec2 size) : width(size.x), height(size.y), _map(map) {}

    /// The length of the shortest walk from the start to any point of the box, or -1.
    float Distance(Vec2 from, Vec2 centre, Vec2 size) const {
        const Vec2 half = Vec2(width, height) / 2.0f;
        const auto cell = [&](Vec2 p) { return glm::ivec2(glm::floor((p + half) / step)); };
        const auto centreOf = [&](glm::ivec2 c) { return (Vec2(c) + 0.5f) * step - half; };
        const glm::ivec2 cells = cell(half);
        std::vector<float> best(static_cast<size_t>(cells.x * cells.y), -1);
        using Entry = std::pair<float, glm::ivec2>;
        const auto later = [](const Entry& a, const Entry& b) { return a.first > b.first; };
        std::priority_queue<Entry, std::vector<Entry>, decltype(later)> open(later);
        open.push({0, cell(from)});
        while (!open.empty()) {
            const auto [distance, at] = open.top();
            open.pop();
            const int index = at.y * cells.x + at.x;
            float& known = best[static_cast<size_t>(index)];
            if (known >= 0) continue;
            known = distance;
            const Vec2 point = centreOf(at);
            if (glm::all(glm::lessThanEqual(glm::abs(point - centre), size / 2.0f))) return distance;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const glm::ivec2 next = at + glm::ivec2(dx, dy);
                    if (next.x < 0 || next.y < 0 || next.x >= cells.x || next.y >= cells.y) continue;
                    if (Blocked(centreOf(next))) continue;
                    open.push({distance + step * glm::length(Vec2(dx, dy)), next});
                }
        }
        return -1;
    }

    /// Whether the hero's feet, standing at `point`, overlap a wall.
    bool Blocked(Vec2 point) const {
        return std::ranges::any_of(_map.airWalls, [&](const AirWall& wall) {
            return glm::all(glm::lessThan(glm::abs(point + feet - wall.pos - wall.offset), wall.size / 2.0f + feet));
        });
    }

    float width;
    float height;

private:
    static constexpr float step = 0.1f;
    /// The hero's feet: a box of 0.36 by 0.16 whose lower edge is where the hero stands.
    static constexpr Vec2 feet{0.18f, 0.08f};
    const MapObject& _map;
};

}  // namespace kelvarin
