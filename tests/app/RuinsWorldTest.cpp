/*
 * Tests 末日界 from two sides: its tables are read and compared with each other, and its fights are
 * played out with chosen armies. Fixed id ranges tie the tables together: cities 9 to 15,
 * explorations and challenges 14 to 27, buildings 41 to 70. Fight tests hand a level, a list of
 * role ids and a callback to Wins, or use Ambush, which runs one battle and reports who stands on
 * the enemy's side. Progress, heroes and items live in the shared Game(), so the order of steps
 * within a test matters.
 */
#include <regex>

#include "app/ContentTest.h"

namespace kelvarin {
namespace {

// The home world's first troops, which the army that comes through the portal still has.
constexpr int swordsman = 6;
constexpr int archer = 7;
constexpr int knight = 8;
// 末日界's own.
constexpr int medic = 47;
constexpr int scrapKnight = 48;
constexpr int sniper = 49;
constexpr int mimic = 50;
constexpr int chief = 51;
constexpr int bellRinger = 52;
constexpr int rifleman = 53;
constexpr int molotov = 54;
constexpr int shieldGuard = 55;
constexpr int drone = 56;
constexpr int orcAxe = 57;
constexpr int acidThrower = 58;
constexpr int mortar = 59;
constexpr int sentry = 60;
// This one, the parasite and the turret are recruited by no building of the world: the first two
// are met as enemies, the last is called into a battle by a skill.
constexpr int zombie = 61;
constexpr int parasite = 62;
constexpr int turret = 66;

// These two are challenge ids, unlike the role ids above; the same number can stand for something
// else in another table.
constexpr int homeWorldsLastBoss = 13;
constexpr int domesMind = 27;

// Both ends belong to the range, so 41 to 70 covers thirty ids. It picks the rows of this world
// out of tables that hold other worlds too.
bool InRange(int id, int first, int last) {
    return id >= first && id <= last;
}

// Writes out pairs of role id and count as a flat list: {{6, 12}, {7, 12}, {8, 2}} becomes 26 ids,
// twelve 6s, then twelve 7s, then two 8s. Counts must not be negative, as the cast would turn them
// into huge ones.
std::vector<int> Many(std::initializer_list<std::pair<int, int>> kinds) {
    std::vector<int> roleIds;
    for (const auto& [roleId, count] : kinds) roleIds.insert(roleIds.end(), static_cast<size_t>(count), roleId);
    return roleIds;
}

/// 末日界, cities 9 to 15: what its tables hold and how its fights go.
class RuinsWorldTest : public ContentTest {
protected:
    /// Spends the points of every recruited hero in turn on the three attributes, as a player would.
    static void SpendHeroPoints() {
        for (const auto& hero : Game().roles) {
            Game().ResetPlayerAttr(*hero);
            // Goes round the three attributes, so seven points at one apiece are spread 3, 2 and
            // 2. The loop ends only when no points are left, so it relies on each call of
            // RoleAddPoint using some up.
            for (int point = 0; Roles().RolePoint(*hero) > 0; ++point)
                Roles().RoleAddPoint(*hero, std::array{AttrType::力量, AttrType::智力, AttrType::敏捷}[point % 3]);
        }
    }

    /// How many of `runs` fights of a challenge the army wins.
    int WinsChallenge(int runs, int level, const std::vector<int>& roleIds, int challengeId) {
        // The points are spent inside the callback and not before Wins, because Wins is what
        // receives the level and the role ids; the heroes are then those of the army that is about
        // to fight.
        return Wins(runs, level, roleIds, [=] {
            SpendHeroPoints();
            return Challenge(challengeId);
        });
    }

    // What Ambush found when the fight stopped. One enemy is fielded, so a troop's own role id
    // among the enemies means that it has changed sides.
    struct Ambushed {
        /// The role ids that end on the enemy's side.
        std::vector<int> enemies;
        // True only if the battle came to its end with nobody of the army left active; a fight cut
        // off by the time limit counts as not lost.
        bool lost = false;
    };

    /// A fight of the troops alone, at level 1, against one enemy of the level, for as long as it takes.
    Ambushed Ambush(const std::vector<int>& roleIds, int enemyId, int level) {
        Army(1, roleIds);
        // Set before the battle begins and cleared after it ends, so that the next ambush of the
        // same test starts from the same state.
        Game().player->isXiuxi = true;
        // One test runs several ambushes on the same battle object, and throws of an earlier one
        // must not reach into the next.
        battle->RemoveAllThrows();
        battle->BattleBegin({.battleType = BattleType::再战,
                             .battleEnvType = BattleEnvType::荒地,
                             .battleItemId = 14,
                             .armies = {{.roleId = enemyId, .count = 1, .level = level}}});
        // The result is not looked at: a fight that never ends stops here after the limit and
        // shows up as lost being false.
        Drive::WaitUntil(60, [&] { return battle->IsOver(); });
        // The loss and the list of enemies are both taken before BattleEnd, so they describe the
        // field as the fight left it.
        Ambushed ambushed{.lost = battle->IsOver() && battle->GetActiveRoles(Camp::我方).empty()};
        for (const BattleRole* role : battle->Units(Camp::敌方)) ambushed.enemies.push_back(role->RoleId());
        battle->BattleEnd();
        Game().player->isXiuxi = false;
        return ambushed;
    }
};

TEST_F(RuinsWorldTest, TheRuinsOpenOnTheHomeWorldsLastBossAndNothingOfThemBefore) {
    // The world has a single way in: its first exploration waits for the home world's last boss
    // and for no other exploration.
    const TansuoData& first = Cities().tansuoDatas[14];
    EXPECT_EQ(first.preChallengeId, homeWorldsLastBoss);
    EXPECT_EQ(first.preTansuoId, 0);
    EXPECT_EQ(Cities().cityDatas[9].tansuoIds.front(), 14);

    // Does whatever of 末日界 is open until nothing new opens: first with the home world's last boss still standing,
    // then with it fallen.
    const auto openAll = [] {
        // Goes on until a whole pass finds nothing new. One pass is not enough, because buildings
        // are looked at before the cities: a building that needs an exploration from this pass can
        // only be built in the next.
        for (bool opened = true; opened;) {
            opened = false;
            for (const auto& [id, building] : Cities().buildItemDatas) {
                const bool met = CityManager::AreMet(building);
                // The check for already built keeps the loop finite, since a building whose
                // conditions are met stays so and would otherwise count as new in each pass.
                if (InRange(id, 41, 70) && met && !Game().IsBuilt(id)) {
                    Game().AddBuilt(id);
                    opened = true;
                }
            }
            for (int cityId = 9; cityId <= 15; ++cityId) {
                // Looks for anything new in a loop of its own before the next one marks it done.
                // The other way round, each exploration would already count as done and opened
                // would never be set.
                for (const int id : Cities().GetTansuoList(cityId)) opened |= !Game().IsTansuoed(id);
                for (const int id : Cities().GetTansuoList(cityId)) Game().TansuoSuccess(id);
                // Asked for after the explorations are done, so that challenges opened by them are
                // found in the same pass.
                for (const int id : Cities().GetChallengeList(cityId)) opened |= !Game().IsChallenged(id);
                for (const int id : Cities().GetChallengeList(cityId)) Game().ChallengeSuccess(id);
            }
        }
    };
    openAll();
    // With the boss still standing, empty lists show that the places are not even on offer, which
    // says more than that they are undone.
    for (int cityId = 9; cityId <= 15; ++cityId) {
        EXPECT_THAT(Cities().GetTansuoList(cityId), testing::IsEmpty()) << "city " << cityId;
        EXPECT_THAT(Cities().GetChallengeList(cityId), testing::IsEmpty()) << "city " << cityId;
    }
    for (int id = 41; id <= 70; ++id) EXPECT_FALSE(Game().IsBuilt(id)) << "building " << id;

    // Nothing else changes between the two calls of openAll, so whatever opens now hangs on this
    // one victory.
    Game().ChallengeSuccess(homeWorldsLastBoss);
    openAll();
    // Going through the ids one by one also catches dead ends: a place whose conditions can never
    // be met would stay undone after openAll has stopped.
    for (int id = 14; id <= 27; ++id) {
        EXPECT_TRUE(Game().IsTansuoed(id)) << "exploration " << id;
        EXPECT_TRUE(Game().IsChallenged(id)) << "challenge " << id;
    }
    for (int id = 41; id <= 70; ++id) EXPECT_TRUE(Game().IsBuilt(id)) << "building " << id;
}

TEST_F(RuinsWorldTest, FourBossesCloseTheFourBandsAndTheDomesMindIsTheLast) {
    // Sorted by level, so the bands can be compared in order below. An entry appears only when a
    // boss is found for it, which makes a boss in a fifth band fail the comparison as well.
    std::map<BattleLevel, std::vector<int>> bosses;
    std::set<int> places;
    for (int cityId = 9; cityId <= 15; ++cityId) {
        const CityData& city = Cities().cityDatas[cityId];
        EXPECT_EQ(city.tansuoIds.size(), 2u) << city.cityName;
        EXPECT_EQ(city.challengeIds.size(), 2u) << city.cityName;
        for (const int id : city.tansuoIds) {
            EXPECT_TRUE(InRange(id, 14, 27)) << city.cityName;
            const BattleLevel band = Cities().tansuoDatas[id].battleLevel;
            EXPECT_THAT(band, testing::AllOf(testing::Ge(BattleLevel::S), testing::Le(BattleLevel::SSSS))) << id;
        }
        for (const int id : city.challengeIds) {
            EXPECT_TRUE(InRange(id, 14, 27)) << city.cityName;
            // The insertion fails for an id that is already there, so a challenge listed by two
            // cities is caught here.
            EXPECT_TRUE(places.insert(id).second) << id;
            const ChallengeData& challenge = Cities().challengeDatas[id];
            if (challenge.isBoss) bosses[challenge.battleLevel].push_back(id);
        }
    }
    // Fourteen different ids, all from 14 to 27, use up the whole range: each challenge belongs to
    // exactly one city.
    EXPECT_EQ(places.size(), 14u);
    using enum BattleLevel;
    EXPECT_THAT(bosses,
                testing::ElementsAre(testing::Pair(S, ElementsAre(15)), testing::Pair(SS, ElementsAre(21)),
                                     testing::Pair(SSS, ElementsAre(25)), testing::Pair(SSSS, ElementsAre(27))));
    // Nothing of the world waits for the dome's mind: its fall ends 末日界.
    for (const auto& [id, place] : Cities().tansuoDatas) {
        if (InRange(id, 14, 27)) {
            EXPECT_NE(place.preChallengeId, domesMind) << id;
        }
    }
    for (const auto& [id, challenge] : Cities().challengeDatas) {
        if (InRange(id, 14, 27)) {
            EXPECT_NE(challenge.preChallengeId, domesMind) << id;
        }
    }
}

TEST_F(RuinsWorldTest, EachChallengeSaysTheLevelsOfWhatItFields) {
    for (int id = 14; id <= 27; ++id) {
        const ChallengeData& challenge = Cities().challengeDatas[id];
        // Both sides are sets, so order and repeats do not matter. Groups of levels 40, 42 and 42
        // agree with a text that names 40级 and 42级; a level that is only said, or only fielded,
        // fails.
        std::set<int> said;
        // The group in brackets keeps the digits without the 级 behind them, so that stoi gets the
        // bare number.
        const std::regex levels("([0-9]+)级");
        for (auto it = std::sregex_iterator(challenge.challengeDesc.begin(), challenge.challengeDesc.end(), levels);
             it != std::sregex_iterator(); ++it)
            said.insert(std::stoi((*it)[1]));
        std::set<int> fielded;
        for (const Armies& group : challenge.battleData.armies) fielded.insert(group.level);
        EXPECT_EQ(said, fielded) << challenge.challengeName;
    }
}

TEST_F(RuinsWorldTest, TheArmyThatComesThroughThePortalWinsTheFirstStreet) {
    const std::vector<int> homeArmy = Many({{swordsman, 12}, {archer, 12}, {knight, 2}});
    // Each stage is fought three times at level 32 and must be won each time. The army holds 26
    // troops and none of this world's recruits.
    for (size_t stage = 0; stage < Cities().tansuoDatas[14].tansuoItemDatas.size(); ++stage)
        EXPECT_EQ(Wins(3, 32, homeArmy,
                       [=] {
                           // WinsChallenge does this for challenges only, so a stage of an
                           // exploration has to spend the points itself.
                           SpendHeroPoints();
                           return Stage(14, stage);
                       }),
                  3)
            << "stage " << stage;
}

TEST_F(RuinsWorldTest, EachBossFallsToTheArmyItsTextAsksForAndNotToAnother) {
    // Both armies of a row fight at the same level, so the choice of troops has to make the
    // difference. Numbers alone do not: against challenge 15 the army asked for has 20 units and
    // wins, while the other has 26 and must fail.
    const struct {
        int challengeId;
        int level;
        std::vector<int> asked;
        std::vector<int> otherwise;
    } bosses[] = {
        // The rotten king is beyond the army of the home world; the town's riflemen bring him down.
        {15, 38, Many({{swordsman, 6}, {archer, 6}, {knight, 1}, {rifleman, 6}, {bellRinger, 1}}),
         Many({{swordsman, 12}, {archer, 12}, {knight, 1}, {bellRinger, 1}})},
        // The chief's guards fall to fire that spreads; riflemen alone are cut down.
        {21, 58, Many({{rifleman, 4}, {molotov, 6}, {shieldGuard, 4}, {bellRinger, 1}, {scrapKnight, 1}, {medic, 1}}),
         Many({{rifleman, 12}, {bellRinger, 1}, {scrapKnight, 1}, {medic, 1}})},
        // The colossus shrugs off bullets and shells but not the drones' arcs.
        {25, 78,
         Many({{drone, 8}, {shieldGuard, 4}, {orcAxe, 3}, {medic, 1}, {scrapKnight, 1}, {chief, 1}, {bellRinger, 1}}),
         Many({{rifleman, 8}, {mortar, 4}, {sniper, 1}, {bellRinger, 1}, {medic, 1}, {scrapKnight, 1}})},
        // The mind throws shots back and shrugs off humans: orcs and machines have to close in.
        {27, 95,
         Many({{orcAxe, 5},
               {sentry, 4},
               {shieldGuard, 3},
               {drone, 2},
               {chief, 1},
               {mimic, 1},
               {scrapKnight, 1},
               {medic, 1}}),
         Many({{rifleman, 6}, {mortar, 4}, {molotov, 3}, {sniper, 1}, {bellRinger, 1}, {medic, 1}, {scrapKnight, 1}})},
    };
    const int runs = 4;
    for (const auto& boss : bosses) {
        // The army asked for has to win all four runs, while the other may win one by luck.
        // Raising runs keeps the first demand at all of them but makes the limit of one stricter.
        EXPECT_EQ(WinsChallenge(runs, boss.level, boss.asked, boss.challengeId), runs) << boss.challengeId;
        EXPECT_LE(WinsChallenge(runs, boss.level, boss.otherwise, boss.challengeId), 1) << boss.challengeId;
    }
}

TEST_F(RuinsWorldTest, ZombiesTurnTheFallenExceptMachinesOrcsAndTheVaccinated) {
    // Each army is a single unit, so front() names the one whose fate is checked.
    const struct {
        std::vector<int> army;
        bool turns;
    } cases[] = {
        {{swordsman}, true}, {{archer}, true}, {{drone}, false}, {{orcAxe}, false}, {{medic}, false},
    };
    for (const auto& c : cases) {
        // A zombie far stronger than its prey, so that the prey always falls.
        const Ambushed ambushed = Ambush(c.army, zombie, 150);
        // Without this, a prey that survived would pass for one that is immune, since it would not
        // be among the enemies either.
        EXPECT_TRUE(ambushed.lost) << Roles().RoleName(c.army.front());
        EXPECT_EQ(Contains(ambushed.enemies, c.army.front()), c.turns) << Roles().RoleName(c.army.front());
    }
}

TEST_F(RuinsWorldTest, AParasiteTakesAHostWhereTheVirusTakes) {
    const struct {
        int troop;
        bool taken;
    } cases[] = {{swordsman, true}, {shieldGuard, true}, {drone, false}, {acidThrower, false}};
    // Three of a kind meet one parasite of level 40, and a single one of them on the enemy's side
    // is enough to count as taken. Whether the army lost is not asked here.
    for (const auto& c : cases) {
        EXPECT_EQ(Contains(Ambush({c.troop, c.troop, c.troop}, parasite, 40).enemies, c.troop), c.taken)
            << Roles().RoleName(c.troop);
    }
}

TEST_F(RuinsWorldTest, TheEngineersTurretsStandByHimTwoAtATime) {
    // No troops come along, so the turrets are the hero's own doing.
    Army(60, {});
    Game().Transfer(42);
    // Set once more after the change of class, so that the fight is sure to start at level 60.
    Game().SetPlayerLevel(60);
    battle->BattleBegin({.battleType = BattleType::木桩,
                         .battleEnvType = BattleEnvType::荒地,
                         .armies = {{.roleId = 71, .count = 1, .level = 200}}});
    const auto turrets = [&] {
        // The role id alone would also match a turret that was fielded; callInfo narrows the count
        // to those that were called in during the battle.
        return std::ranges::count_if(battle->Units(Camp::我方),
                                     [](const BattleRole* role) { return role->RoleId() == turret && role->callInfo; });
    };
    Drive::Wait(6);
    EXPECT_EQ(turrets(), 2);
    // A new pair replaces the old one every 18 seconds, so there are never more than two.
    for (int second = 0; second < 45; ++second) {
        Drive::Wait(1);
        EXPECT_LE(turrets(), 2) << second;
    }
    // The limit in the loop would hold with no turrets at all, so the full pair is asked for again
    // at the end.
    EXPECT_EQ(turrets(), 2);
    battle->BattleEnd();
}

TEST_F(RuinsWorldTest, MachinesAndOrcsAreClassesOfTheirRaceWithCertificatesAndARebirth) {
    const struct {
        RaceType race;
        int defaultClass;
        std::vector<int> classes;
    } races[] = {{RaceType::机械, 41, {41, 42, 43}}, {RaceType::兽人, 44, {44, 45, 46}}};
    // Each class fights in a way of its own, and none as a class of the home world does.
    std::set<std::tuple<AtkType, DefType, bool>> ways;
    for (const int roleId : {22, 11, 12, 13}) {
        const RoleData& role = Roles().roleDatas[roleId];
        // Classes of the home world may share a way among themselves, so the result of this
        // insertion is ignored. For the new classes below it is checked: one with the attack, the
        // armour and the use of throws of any class before it fails.
        ways.insert({role.atkType, role.defType, role.throwId > 0});
    }
    for (const auto& race : races) {
        const RaceData& data = Races().RaceData(race.race);
        EXPECT_TRUE(Contains(Races().raceTypes, race.race)) << data.raceName;
        EXPECT_EQ(data.defaultRoleId, race.defaultClass);
        EXPECT_GT(data.hunshiCount, 0);
        // Whatever a rebirth into the race costs must be found in the world itself: at least one
        // of its explorations has to list the item, and with a material rate above 0.
        for (const ItemContainer& price : data.itemContainers)
            EXPECT_TRUE(std::ranges::any_of(Cities().tansuoDatas,
                                            [&](const auto& entry) {
                                                return InRange(entry.first, 14, 27) && entry.second.cailiaoRate > 0 &&
                                                       Contains(entry.second.materialIds, price.itemId);
                                            }))
                << data.raceName << " costs item " << price.itemId;
        for (const int roleId : race.classes) {
            const RoleData& role = Roles().roleDatas[roleId];
            EXPECT_TRUE(role.isHero) << role.roleName;
            EXPECT_EQ(role.raceType, race.race) << role.roleName;
            EXPECT_EQ(role.uiSprite, role.roleName);
            EXPECT_TRUE(role.modelName.empty()) << role.roleName;
            EXPECT_TRUE(ways.insert({role.atkType, role.defType, role.throwId > 0}).second) << role.roleName;
            // Two skills that the hero learns on changing to the class.
            EXPECT_EQ(role.skills.size(), 2u) << role.roleName;
            for (const int skillId : role.skills) EXPECT_FALSE(Contains(Skills().IgnoreSkillIds(), skillId)) << skillId;
            // Certificates are numbered by class: class 41 has item 40041, whose value leads back
            // to 41.
            const ItemData& certificate = Items().itemDatas[40000 + roleId];
            EXPECT_EQ(certificate.itemType, ItemType::转职证) << role.roleName;
            EXPECT_EQ(certificate.itemValue, roleId);
        }
    }
    // The class window offers a hero only the certificates of its own race.
    for (int itemId = 40041; itemId <= 40046; ++itemId) Game().AddItem(itemId, 1);
    const auto offered = [] {
        std::vector<int> ids;
        for (const ItemCollection& entry : Game().TransferItems())
            if (InRange(entry.itemId, 40041, 40046)) ids.push_back(entry.itemId);
        return ids;
    };
    // Before the first change of class the hero belongs to neither race, so none of the six is
    // offered although all are in the bag.
    EXPECT_THAT(offered(), testing::IsEmpty());
    Game().Transfer(41);
    EXPECT_THAT(offered(), ElementsAre(40041, 40042, 40043));
    Game().Transfer(44);
    EXPECT_THAT(offered(), ElementsAre(40044, 40045, 40046));
    for (const int skillId : {57, 58}) EXPECT_TRUE(Contains(Game().player->allSkills, skillId)) << skillId;
}

TEST_F(RuinsWorldTest, TheTownsBuildHomesTheShopAndEveryoneThatFightsHere) {
    // Sum and count are both needed: three shop buildings with a sum of 3 raise the level by three
    // in all, which neither number says alone.
    std::map<BuildFunctionType, int> sums;
    std::map<BuildFunctionType, int> counts;
    std::set<int> recruited;
    for (const auto& [id, building] : Cities().buildItemDatas) {
        if (!InRange(id, 41, 70)) continue;
        sums[building.buildFunctionType] += building.buildFunctionValue;
        ++counts[building.buildFunctionType];
        // A set, so a role that several buildings recruit counts once, and the ids come out in
        // rising order for the exact lists below.
        recruited.insert(building.roleIds.begin(), building.roleIds.end());
        if (building.buildFunctionType == BuildFunctionType::采集金钱) {
            // Checked for each building, because a sum would let a rich one make up for a poor
            // one.
            EXPECT_THAT(building.buildFunctionValue, testing::AllOf(testing::Ge(30), testing::Le(100)))
                << building.buildItemName;
        }
    }
    using enum BuildFunctionType;
    // A kind that no building has reads as 0 from the map, so it fails the comparison instead of
    // breaking off the test.
    EXPECT_EQ(sums[提供人口], 35);
    EXPECT_EQ(counts[商店等级], 3);
    EXPECT_EQ(sums[商店等级], 3);
    EXPECT_EQ(counts[商店物品栏], 1);
    EXPECT_GE(counts[仓库上限], 2);
    EXPECT_GE(counts[采集铁矿], 1);
    // Six heroes and eight troops, each recruited somewhere: troops for two or three, heroes for five.
    std::vector<int> heroes;
    std::vector<int> troops;
    for (const int roleId : recruited) (Roles().IsHero(roleId) ? heroes : troops).push_back(roleId);
    EXPECT_THAT(heroes, ElementsAre(medic, scrapKnight, sniper, mimic, chief, bellRinger));
    EXPECT_THAT(troops, ElementsAre(rifleman, molotov, shieldGuard, drone, orcAxe, acidThrower, mortar, sentry));
    for (const int roleId : heroes) EXPECT_EQ(Roles().GetRenkou(roleId), 5) << roleId;
    for (const int roleId : troops) EXPECT_THAT(Roles().GetRenkou(roleId), testing::AnyOf(2, 3)) << roleId;
}

TEST_F(RuinsWorldTest, EveryTownIsAWalkFromThePortal) {
    const std::optional<MapObject> map = LoadDataManager::Instance().LoadMapData("末日界");
    ASSERT_TRUE(map.has_value());
    // A hundred pixels make one unit: a background 1920 pixels wide is 19.2 units across.
    const Vec2 size = Resources::Get().LoadSprite("Textures/Map/" + map->background).Size() / 100.0f;
    Walks walks(*map, size);
    std::set<int> towns;
    for (const BuildSaveData& marker : map->buildDatas) {
        towns.insert(*marker.cityObject);
        // Shrinks the marker's offset and its size alike, so an offset of 1 moves the goal by 0.3.
        // The bounds below also turn down a negative distance.
        const float scale = 0.3f;
        // The hero walks a unit a second: no town is more than half a minute from the portal.
        EXPECT_THAT(walks.Distance(map->defaultPoint, marker.pos + marker.offset * scale, marker.size * scale),
                    testing::AllOf(testing::Ge(0), testing::Le(30)))
            << "city " << *marker.cityObject;
    }
    // Says that each city from 9 to 15 has a marker and no other city has one; two markers for the
    // same city would count as one.
    EXPECT_THAT(towns, ElementsAre(9, 10, 11, 12, 13, 14, 15));
}

/// The kinds of skill, passive, buff and halo, the flights, attacks and armours that 末日界 brings into play.
TEST_F(RuinsWorldTest, EachMechanicOfTheRuinsIsMetInThem) {
    std::set<SkillType> skillKinds;
    std::set<PassiveType> passives;
    std::set<BuffType> buffs;
    std::set<HaloType> haloTypes;
    std::set<HaloTarget> haloTargets;
    std::set<HaloWay> haloWays;
    // Buffs sit in two places, inside single passives and directly in a skill's data, and both are
    // gathered into the same set.
    const auto addBuffs = [&](const std::vector<BuffData>& list) {
        for (const BuffData& buff : list) buffs.insert(buff.buffType);
    };
    for (int skillId = 51; skillId <= 85; ++skillId) {
        skillKinds.insert(Skills().GetSkillType(skillId));
        std::visit(
            [&](const auto& data) {
                using Data = std::decay_t<decltype(data)>;
                // The choice has to be made while compiling: the data types have different
                // members, and a branch that does not fit the type must not be compiled for it.
                if constexpr (std::is_same_v<Data, PassiveSkillData>) {
                    for (const Passive& passive : data.passives) {
                        passives.insert(passive.passiveType);
                        addBuffs(passive.buffDatas);
                    }
                } else if constexpr (std::is_same_v<Data, HaloSkillData>) {
                    for (const HaloItem& item : data.haloData.haloItems) haloTypes.insert(item.haloType);
                    haloTargets.insert(data.haloData.haloTarget);
                    haloWays.insert(data.haloData.haloWay);
                } else if constexpr (requires { data.buffDatas; }) {
                    // Reached by any other skill data that has a buffDatas member, whatever its
                    // type. Data without one is passed over, though its skill type has been noted
                    // already.
                    addBuffs(data.buffDatas);
                }
            },
            Skills().SkillDatas()[skillId]);
    }
    std::set<ThrowType> flights;
    std::set<AtkType> attacks;
    std::set<DefType> armours;
    for (int roleId = 41; roleId <= 70; ++roleId) {
        const RoleData& role = Roles().roleDatas[roleId];
        attacks.insert(role.atkType);
        armours.insert(role.defType);
        // Only an id above 0 stands for a throw; other roles have none to look up.
        if (role.throwId > 0)
            flights.insert(
                std::visit([](const ThrowData& data) { return data.throwType; }, Throws().throwDatas[role.throwId]));
    }
    using enum PassiveType;
    // Extra kinds are allowed here and in the other superset checks, so new skills can bring in
    // more; only the loss of a listed kind fails.
    EXPECT_THAT(skillKinds, testing::IsSupersetOf({SkillType::Parasitism, SkillType::Call, SkillType::Buff,
                                                   SkillType::Damage, SkillType::Passive}));
    EXPECT_THAT(passives, testing::IsSupersetOf({生命值低于指定值增加三倍暴击,
                                                 生命值低于指定值增加四倍暴击,
                                                 每秒恢复生命值,
                                                 携带丧尸病毒,
                                                 丧尸病免疫,
                                                 附加攻击力差的真实伤害,
                                                 随机人类单位出战,
                                                 受到远程伤害降低,
                                                 负面状态持续时间减少,
                                                 正面状态持续时间增加,
                                                 阵亡后释放技能,
                                                 受到人类伤害降低,
                                                 对异类伤害提升,
                                                 每秒恢复生命值百分比,
                                                 远程溅射攻击,
                                                 分裂攻击,
                                                 自动攻击,
                                                 无视护甲,
                                                 弹道反弹,
                                                 弹道距离攻击,
                                                 风之领域}));
    EXPECT_THAT(buffs, testing::IsSupersetOf({BuffType::增加攻击力百分比, BuffType::增加防御力百分比,
                                              BuffType::减少攻击力百分比, BuffType::减少防御力百分比, BuffType::中毒,
                                              BuffType::失血, BuffType::重伤}));
    EXPECT_THAT(haloTypes, testing::IsSupersetOf({HaloType::增加攻击速度, HaloType::增加攻击范围, HaloType::感染,
                                                  HaloType::受到伤害减少, HaloType::攻击附加真实伤害}));
    EXPECT_THAT(haloTargets, testing::IsSupersetOf({HaloTarget::兽人单位, HaloTarget::机械单位, HaloTarget::远程单位,
                                                    HaloTarget::异类单位}));
    // Exact, unlike the checks above: both ways have to occur, and no third one may.
    EXPECT_THAT(haloWays, ElementsAre(HaloWay::光环, HaloWay::羁绊));
    EXPECT_TRUE(flights.contains(ThrowType::Bezier));
    EXPECT_TRUE(attacks.contains(AtkType::混乱攻击));
    EXPECT_THAT(armours, testing::IsSupersetOf({DefType::无甲, DefType::重甲}));
}

}  // namespace
}  // namespace kelvarin
