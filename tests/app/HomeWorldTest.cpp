#include "app/ContentTest.h"
#include "battle/effects/AnimationManager.h"

namespace kelvarin {
namespace {

// The units of the road north that the tests field.
constexpr int swordsman = 6, archer = 7, knight = 8;
constexpr int herbalist = 18, moonPriestess = 19, foreman = 20, standardKnight = 21;
constexpr int shieldBearer = 23, apprentice = 24, horseman = 25, nun = 26, crossbowman = 27;
constexpr int treeSpirit = 28;

/// The content fixture, whose armies' heroes have spent their points.
class HomeWorldTest : public ContentTest {
protected:
    /// The army of `Army`, with the points of its heroes spent as a player spends them: in turn on the three
    /// attributes.
    static void Field(int level, const std::vector<int>& roleIds) {
        Army(level, roleIds);
        for (const auto& held : Game().roles) {
            Game().ResetPlayerAttr(*held);
            for (int point = 0; Roles().RolePoint(*held) > 0; ++point)
                Roles().RoleAddPoint(*held, std::array{AttrType::力量, AttrType::智力, AttrType::敏捷}[point % 3]);
        }
    }
};

/// Every exploration and challenge of a city won, as the city's windows would record them.
void WinCity(int cityId) {
    for (const int id : Cities().cityDatas[cityId].tansuoIds) Game().TansuoSuccess(id);
    for (const int id : Cities().cityDatas[cityId].challengeIds) Game().ChallengeSuccess(id);
}

/// What a city offers now.
std::pair<std::vector<int>, std::vector<int>> Open(int cityId) {
    return {Cities().GetTansuoList(cityId), Cities().GetChallengeList(cityId)};
}

TEST_F(HomeWorldTest, TheRoadNorthOpensOneCityAfterAnotherAndEndsAtThePortal) {
    for (const int cityId : {1, 2}) WinCity(cityId);
    // The warlord opens the marsh, and nothing further north.
    EXPECT_THAT(Open(3).first, ElementsAre(5));
    for (const int cityId : {4, 5, 6}) EXPECT_EQ(Open(cityId), (std::pair<std::vector<int>, std::vector<int>>{}));
    EXPECT_FALSE(Cities().AbleChuansong());

    // Each city's last fight opens the next one's first exploration, and only that.
    const struct { int cityId, next, firstOfNext; } road[] = {{3, 4, 7}, {4, 5, 9}, {5, 6, 11}};
    for (const auto& step : road) {
        EXPECT_TRUE(Open(step.next).first.empty()) << "city " << step.next << " before city " << step.cityId;
        WinCity(step.cityId);
        EXPECT_THAT(Open(step.next).first, ElementsAre(step.firstOfNext)) << "city " << step.next;
        EXPECT_TRUE(Open(step.next).second.empty()) << "city " << step.next;
    }

    // The burnt fort's boss, the last of the home world, is what the portal circle waits for.
    const ChallengeData& last = Cities().challengeDatas[13];
    EXPECT_TRUE(last.isBoss);
    EXPECT_EQ(Cities().buildItemDatas[13].preChallengeId, 13);
    WinCity(6);
    Game().AddBuilt(13);
    EXPECT_TRUE(Cities().AbleChuansong());
    // Four bosses in all: the warlord, the old tree, the orc chief and the ember-winged general.
    std::vector<int> bosses;
    for (const auto& [id, challenge] : Cities().challengeDatas)
        if (challenge.isBoss && id <= 13) bosses.push_back(id);
    EXPECT_THAT(bosses, ElementsAre(3, 7, 10, 13));
}

TEST_F(HomeWorldTest, TheHomeWorldBuildsToThirtyPeopleAndAShopOfTheSecondGrade) {
    for (const auto& [id, building] : Cities().buildItemDatas)
        if (id <= 40 || id == 79 || id == 104) Game().AddBuilt(id);
    EXPECT_EQ(Game().renkou, 30);
    EXPECT_EQ(Game().shopLevel, 3);
    // Every resource is gathered, iron ore for the forge among them.
    const ResourceConsume income = Caiji().GetCaijiResource();
    EXPECT_THAT((std::array{income.jinqian, income.mucai, income.tiekuang, income.liangshi}),
                testing::Each(testing::Gt(0)));

    std::set<int> grades;
    std::set<int> certificates;
    for (int restock = 0; restock < 500; ++restock) {
        Game().RefreshShopItems();
        for (const ShopItem& good : Game().shopItems) {
            const ItemData& item = Items().itemDatas[good.itemId];
            if (good.equipItem) grades.insert(item.itemValue);
            if (item.itemType == ItemType::转职证) certificates.insert(item.itemId);
        }
    }
    EXPECT_THAT(grades, ElementsAre(1, 2));
    EXPECT_THAT(certificates, testing::IsSupersetOf({40014, 40015, 40016, 40017}));
}

TEST_F(HomeWorldTest, EachClassOfTheHomeWorldFightsOtherwiseAndIsOfferedToItsRaceAlone) {
    std::set<std::tuple<AtkType, DefType, bool>> ways;
    for (const int roleId : {22, 11, 12, 13, 14, 15, 16, 17}) {
        const RoleData& role = Roles().roleDatas[roleId];
        EXPECT_TRUE(ways.insert({role.atkType, role.defType, role.throwId > 0}).second) << role.roleName;
    }
    const struct {
        int roleId;
        RaceType race;
    } classes[] = {{14, RaceType::人类}, {15, RaceType::人类}, {16, RaceType::妖精}, {17, RaceType::妖精}};
    for (const auto& [roleId, race] : classes) {
        const RoleData& role = Roles().roleDatas[roleId];
        EXPECT_TRUE(role.isHero) << role.roleName;
        EXPECT_EQ(role.raceType, race) << role.roleName;
        EXPECT_EQ(Items().TransferRoleId(40000 + roleId), roleId) << role.roleName;
        // Two or three skills that play differently: no two of one kind.
        std::set<SkillType> kinds;
        for (const int skillId : role.skills) kinds.insert(Skills().GetSkillType(skillId));
        EXPECT_THAT(role.skills.size(), testing::AllOf(testing::Ge(2u), testing::Le(3u))) << role.roleName;
        EXPECT_GE(kinds.size(), 2u) << role.roleName;
        Game().AddItem(40000 + roleId, 1);
    }
    const auto offered = [] {
        std::vector<int> ids;
        for (const ItemCollection& entry : Game().TransferItems()) ids.push_back(entry.itemId);
        return ids;
    };
    EXPECT_THAT(offered(), ElementsAre(40014, 40015));
    Game().Transfer(13);
    EXPECT_THAT(offered(), ElementsAre(40016, 40017));
}

TEST_F(HomeWorldTest, EachFightOfTheRoadNorthAsksForWhatItsTextNames) {
    const int runs = 6;
    const auto wins = [&](int level, const std::vector<int>& army, int challengeId, int fights) {
        int won = 0;
        for (int run = 0; run < fights; ++run) {
            Field(level, army);
            won += Fight(Challenge(challengeId)).won;
        }
        return won;
    };
    // The marsh witch raises her fallen for as long as she stands: horsemen who blink to her end it.
    const std::vector<int> withHorsemen = {knight, swordsman, swordsman, swordsman, archer,  archer,
                                           archer, nun,       nun,       horseman,  horseman};
    const std::vector<int> footOnly = {knight, swordsman, swordsman, swordsman, swordsman, swordsman,
                                       archer, archer,    archer,    nun,       nun};
    EXPECT_EQ(wins(12, withHorsemen, 5, runs), runs);
    EXPECT_LE(wins(12, footOnly, 5, runs), runs / 2);

    // Hellhounds run for the back rows; shield-bearers in front hold them.
    const std::vector<int> shielded = {knight,       herbalist,    moonPriestess, foreman,     shieldBearer,
                                       shieldBearer, shieldBearer, shieldBearer,  apprentice,  apprentice,
                                       apprentice,   nun,          nun,           crossbowman, crossbowman,
                                       crossbowman,  horseman,     horseman};
    std::vector<int> unshielded = shielded;
    std::ranges::replace(unshielded, shieldBearer, swordsman);
    EXPECT_GE(wins(29, shielded, 11, 2 * runs), 9);
    EXPECT_LE(wins(29, unshielded, 11, 2 * runs), 5);

    // The old tree and the rock golems wear bark and stone as heavy armour: magic brings them down in far less time
    // than swords do.
    const auto seconds = [&](int level, const std::vector<int>& army, int challengeId) {
        float total = 0;
        for (int run = 0; run < runs; ++run) {
            Field(level, army);
            const Outcome outcome = Fight(Challenge(challengeId));
            EXPECT_TRUE(outcome.won) << challengeId;
            total += outcome.seconds;
        }
        return total;
    };
    const std::vector<int> mages = {knight,     herbalist, apprentice, apprentice, apprentice, apprentice,
                                    apprentice, nun,       nun,        archer,     archer,     archer};
    std::vector<int> swords = mages;
    std::ranges::replace(swords, apprentice, swordsman);
    EXPECT_LT(seconds(19, mages, 7), 0.7f * seconds(19, swords, 7));
    const std::vector<int> breakers = {knight,     herbalist,  moonPriestess, apprentice,   apprentice,
                                       apprentice, apprentice, crossbowman,   crossbowman,  crossbowman,
                                       nun,        nun,        shieldBearer,  shieldBearer, shieldBearer};
    std::vector<int> blades = breakers;
    std::ranges::replace(blades, apprentice, swordsman);
    std::ranges::replace(blades, crossbowman, swordsman);
    EXPECT_LT(seconds(23, breakers, 8), 0.8f * seconds(23, blades, 8));
}

TEST_F(HomeWorldTest, TheMoonSpringBlessesElvesAndTheBannerLeadsHumansAgainstDemons) {
    Field(20, {moonPriestess, standardKnight, archer, swordsman});
    battle->RemoveAllThrows();
    battle->BattleBegin(Stage(11, 0));
    Drive::Step();
    const auto unit = [&](int roleId) -> const BattleRole& {
        const auto& ours = battle->Units(Camp::我方);
        const auto found = std::ranges::find(ours, roleId, &BattleRole::RoleId);
        EXPECT_NE(found, ours.end()) << roleId;
        return **found;
    };
    const struct {
        int roleId, regeneration, defence, attack, againstDemons;
    } cases[] = {
        {archer, 6, 5, 8, 0},                                   // an elf: the spring's water, not the banner
        {moonPriestess, 6, 5, 0, 0}, {swordsman, 0, 0, 8, 25},  // a human: the banner, not the spring
        {22, 0, 0, 8, 25},           {standardKnight, 0, 0, 8, 25},
    };
    for (const auto& c : cases) {
        const BattleRole& role = unit(c.roleId);
        EXPECT_EQ(role.GetHaloValue(HaloType::生命恢复), c.regeneration) << c.roleId;
        EXPECT_EQ(role.GetHaloValue(HaloType::增加防御力), c.defence) << c.roleId;
        EXPECT_EQ(role.GetHaloValue(HaloType::对魔族伤害提升), c.againstDemons) << c.roleId;
    }
    battle->BattleEnd();
}

TEST_F(HomeWorldTest, TheDruidCallsATreeSpiritStrongerThanItsOwnRow) {
    Army(15, {swordsman, swordsman, swordsman});
    Game().Transfer(16);
    Game().SetPlayerLevel(15);
    Game().ResetPlayerAttr(*Game().player);
    for (int point = 0; Game().PlayerPoint() > 0; ++point)
        Roles().RoleAddPoint(*Game().player, std::array{AttrType::力量, AttrType::智力, AttrType::敏捷}[point % 3]);
    battle->RemoveAllThrows();
    battle->BattleBegin(Stage(7, 0));
    std::vector<const BattleRole*> spirits;
    for (int frame = 0; frame < 8 * Drive::framesPerSecond && spirits.empty(); ++frame) {
        Drive::Step();
        spirits.clear();
        for (const BattleRole* role : battle->Units(Camp::我方))
            if (role->callInfo && role->RoleId() == treeSpirit) spirits.push_back(role);
    }
    ASSERT_EQ(spirits.size(), 1u);
    // Twenty percent from the call and thirty from 自然之力 come on top of the spirit's own numbers.
    const RoleAttr own = Roles().GetRoleAttr(treeSpirit, spirits.front()->Level(), true);
    EXPECT_GT(spirits.front()->maxHp, own.hp);
    EXPECT_GT(spirits.front()->atk, own.atk);
    battle->BattleEnd();
}

TEST_F(HomeWorldTest, EveryPictureThatTheRoadNorthNamesIsThere) {
    const auto expectSprite = [](const std::string& path) {
        EXPECT_NO_THROW(Resources::Get().LoadSprite(path)) << path;
    };
    for (const auto& [id, skill] : Skills().SkillDatas()) {
        if (id >= 13 && id <= 50) {
            EXPECT_NO_THROW(Skills().GetSkillSprite(id)) << id;
        }
    }
    for (const auto& [id, item] : Items().itemDatas)
        if ((id >= 4 && id <= 5) || (id >= 14 && id <= 19) || (id >= 10070 && id <= 10099))
            expectSprite("Textures/Item/" + item.spritePath);
    for (int throwId = 2; throwId <= 11; ++throwId) expectSprite("Textures/Throw/" + Throws().ThrowName(throwId));
    for (int animationId = 9; animationId <= 16; ++animationId)
        EXPECT_NO_THROW(Resources::Get().LoadTemplate("Prefabs/Animation/Skill/" +
                                                      Animations().GetAnimationData(animationId).animationName))
            << animationId;
    for (int cityId = 3; cityId <= 7; ++cityId) expectSprite("Textures/City/" + Cities().GetCityName(cityId));
}

}  // namespace
}  // namespace kelvarin
