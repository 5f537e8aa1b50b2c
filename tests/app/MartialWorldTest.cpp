#include "app/ContentTest.h"

namespace kelvarin {
namespace {

using enum AttrType;

constexpr int lastBossOfTheRuins = 27;
constexpr int maskedLord = 41;
constexpr int firstCity = 16;
constexpr int lastCity = 22;

// The roles of 武林界 that fight for the player.
constexpr int bladeDisciple = 84, knifeThrower = 85, monk = 86, spearman = 87, crossbowman = 88, swordDisciple = 89,
              bambooSentry = 90, acolyte = 91;
constexpr int bladeMistress = 78, ironArhat = 79, marshal = 80, duellist = 81, shadowMaster = 82, lakeFairy = 83;
constexpr int swordClass = 72, immortalClass = 75;
// From the home world.
constexpr int knight = 8, swordsman = 6, archer = 7;

std::vector<int> Many(std::initializer_list<std::pair<int, int>> kinds) {
    std::vector<int> ids;
    for (const auto& [id, count] : kinds) ids.insert(ids.end(), static_cast<size_t>(count), id);
    return ids;
}

/// The shipped content of 武林界, played through the real rules.
class MartialWorldTest : public ContentTest {
protected:
    static void Spend(const Role& role) {
        Game().ResetPlayerAttr(role);
        for (int point = 0; Roles().RolePoint(role) > 0; ++point)
            Roles().RoleAddPoint(role, std::array{力量, 智力, 敏捷}[point % 3]);
    }

    /// An army of `level` whose hero fights in `heroClass` and whose heroes, like the hero, have spent their points.
    static void Muster(int level, int heroClass, const std::vector<int>& roleIds) {
        Army(level, roleIds);
        if (heroClass != Param::defaultPlayerRoleId) {
            Game().Transfer(heroClass);
            Game().SetPlayerLevel(level);
            Spend(*Game().player);
        }
        for (const auto& role : Game().roles) Spend(*role);
    }

    int Wins(int runs, int level, int heroClass, const std::vector<int>& roleIds,
             const std::function<BattleData()>& battleData) {
        int wins = 0;
        for (int run = 0; run < runs; ++run) {
            Muster(level, heroClass, roleIds);
            wins += Fight(battleData()).won;
        }
        return wins;
    }

    static std::vector<int> OpenPlaces() {
        std::vector<int> open;
        for (int cityId = firstCity; cityId <= lastCity; ++cityId) {
            for (const int id : Cities().GetTansuoList(cityId))
                if (!Game().IsTansuoed(id)) open.push_back(id);
            for (const int id : Cities().GetChallengeList(cityId))
                if (!Game().IsChallenged(id)) open.push_back(-id);
        }
        return open;
    }
};

TEST_F(MartialWorldTest, EachPlaceOpensTheNextFromTheRuinsLastBossToTheMaskedLord) {
    EXPECT_TRUE(OpenPlaces().empty()) << "武林界 is closed until 末日界's last boss falls";
    Game().ChallengeSuccess(lastBossOfTheRuins);
    // Explorations as ids, challenges as negative ids: each city's exploration, its trial or fight, then the next.
    std::vector<int> order;
    for (int id = 28; id <= maskedLord; ++id) order.insert(order.end(), {id, -id});
    for (const int next : order) {
        ASSERT_THAT(OpenPlaces(), ElementsAre(next));
        if (next > 0) {
            Game().TansuoSuccess(next);
        } else {
            Game().ChallengeSuccess(-next);
        }
    }
    EXPECT_TRUE(OpenPlaces().empty());
    // Four bosses end the bands, the masked lord last; the others are fought once or again for their rewards.
    std::vector<int> bosses;
    for (int id = 28; id <= maskedLord; ++id)
        if (Cities().challengeDatas[id].isBoss) bosses.push_back(id);
    EXPECT_THAT(bosses, ElementsAre(31, 35, 39, maskedLord));
}

TEST_F(MartialWorldTest, EachCityHasItsTwoPlacesInItsBand) {
    const struct {
        int cityId;
        BattleLevel band;
        int lowest, highest;
    } cities[] = {{16, BattleLevel::灾害C, 100, 120}, {17, BattleLevel::灾害C, 100, 120},
                  {18, BattleLevel::灾害B, 140, 160}, {19, BattleLevel::灾害B, 140, 160},
                  {20, BattleLevel::灾害A, 180, 200}, {21, BattleLevel::灾害A, 180, 200},
                  {22, BattleLevel::灾害S, 230, 250}};
    for (const auto& city : cities) {
        const CityData& data = Cities().cityDatas[city.cityId];
        EXPECT_EQ(Cities().CityToArea(city.cityId), "武林界");
        ASSERT_EQ(data.tansuoIds.size(), 2u) << data.cityName;
        ASSERT_EQ(data.challengeIds.size(), 2u) << data.cityName;
        for (const int id : data.tansuoIds) EXPECT_EQ(Cities().tansuoDatas[id].battleLevel, city.band) << id;
        for (const int id : data.challengeIds) {
            EXPECT_EQ(Cities().challengeDatas[id].battleLevel, city.band) << id;
            // The preview shows each group's level, which lies in the band.
            for (const Armies& group : Cities().challengeDatas[id].battleData.armies)
                EXPECT_THAT(group.level, testing::AllOf(testing::Ge(city.lowest), testing::Le(city.highest))) << id;
        }
    }
}

TEST_F(MartialWorldTest, TheBuildingsBringTheLastPopulationShopLevelsAndEverySchoolsRecruits) {
    int population = 0;
    int shopLevels = 0;
    int shopSlots = 0;
    int inventories = 0;
    int ironOre = 0;
    std::map<int, int> offeredBy;
    for (int id = 71; id <= 103; ++id) {
        if (id == 79) continue;
        ASSERT_TRUE(Cities().buildItemDatas.Contains(id)) << id;
        const BuildItemData& building = Cities().buildItemDatas[id];
        switch (building.buildFunctionType) {
            case BuildFunctionType::提供人口: population += building.buildFunctionValue; break;
            case BuildFunctionType::商店等级: ++shopLevels; break;
            case BuildFunctionType::商店物品栏: ++shopSlots; break;
            case BuildFunctionType::仓库上限: ++inventories; break;
            case BuildFunctionType::采集铁矿: ++ironOre; break;
            default: break;
        }
        for (const int roleId : building.roleIds) offeredBy[roleId] = id;
        // Each opens with a place of 武林界, and says what it costs.
        EXPECT_TRUE((building.preTansuoId >= 28 && building.preTansuoId <= 41) ||
                    (building.preChallengeId >= 28 && building.preChallengeId <= 41))
            << building.buildItemName;
        EXPECT_THAT(building.buildItemDesc, testing::HasSubstr(fmt::format(
                                                "造价{}金钱、{}木材", building.consumeJinqian, building.consumeMucai)))
            << building.buildItemName;
    }
    EXPECT_EQ(population, 35);
    EXPECT_EQ(shopLevels, 4);
    EXPECT_EQ(shopSlots, 1);
    EXPECT_GE(inventories, 2);
    EXPECT_GE(ironOre, 1);
    // Six heroes and eight kinds of troops, each offered once; a hero takes more room than any troop.
    for (const int roleId : {bladeMistress, ironArhat, marshal, duellist, shadowMaster, lakeFairy}) {
        EXPECT_TRUE(offeredBy.contains(roleId)) << roleId;
        EXPECT_TRUE(Roles().IsHero(roleId)) << roleId;
        EXPECT_EQ(Roles().GetRenkou(roleId), 8) << roleId;
    }
    for (const int roleId :
         {bladeDisciple, knifeThrower, monk, spearman, crossbowman, swordDisciple, bambooSentry, acolyte}) {
        EXPECT_TRUE(offeredBy.contains(roleId)) << roleId;
        EXPECT_FALSE(Roles().IsHero(roleId)) << roleId;
        EXPECT_THAT(Roles().GetRenkou(roleId), testing::AllOf(testing::Ge(3), testing::Le(6))) << roleId;
    }
    EXPECT_EQ(offeredBy.size(), 14u);
}

TEST_F(MartialWorldTest, TheSchoolsBondsAndHalosReachWhomTheyName) {
    // Six sword disciples stand together: each counts the five others.
    const auto nearest = [&](int roleId) -> BattleRole& {
        for (BattleRole* unit : battle->Units(Camp::我方))
            if (unit->RoleId() == roleId) return *unit;
        throw std::runtime_error("no such unit");
    };
    // The army stands in a row a fifth of a unit apart, well within every range.
    const auto begin = [&](const std::vector<int>& roleIds) {
        Muster(150, Param::defaultPlayerRoleId, roleIds);
        battle->RemoveAllThrows();
        battle->BattleBegin({.battleType = BattleType::木桩,
                             .battleEnvType = BattleEnvType::室外,
                             .armies = {{.roleId = 71, .count = 1, .level = 200}}});
        const std::vector<BattleRole*>& ours = battle->Units(Camp::我方);
        for (size_t i = 0; i < ours.size(); ++i)
            ours[i]->GetNode().position =
                ours.front()->GetNode().position + Vec2(0.2f * ToFloat(static_cast<int>(i)), 0);
        Drive::Step();
    };

    begin(Many({{swordDisciple, 6}}));
    const BattleRole& disciple = nearest(swordDisciple);
    EXPECT_EQ(disciple.GetHaloValue(HaloType::增加攻击力百分比), 5 * 4);
    EXPECT_EQ(disciple.GetHaloValue(HaloType::命中), 5 * 5);
    EXPECT_EQ(disciple.Hit(), 25);
    battle->BattleEnd();

    // A lone disciple has no one to count.
    begin({swordDisciple});
    EXPECT_EQ(nearest(swordDisciple).GetHaloValue(HaloType::增加攻击力百分比), 0);
    battle->BattleEnd();

    // Monks count the iron arhat, and he counts them.
    begin(Many({{monk, 3}, {ironArhat, 1}}));
    EXPECT_EQ(nearest(monk).GetHaloValue(HaloType::增加防御力百分比), 3 * 4);
    EXPECT_EQ(nearest(ironArhat).GetHaloValue(HaloType::暴击防御), 3 * 3);
    battle->BattleEnd();

    // The marshal's order reaches the melee around him and not the crossbowmen; the acolytes' spirit reaches the
    // 神族 and not the humans.
    begin(Many({{marshal, 1}, {spearman, 2}, {crossbowman, 2}, {acolyte, 1}, {swordsman, 1}}));
    EXPECT_EQ(nearest(spearman).GetHaloValue(HaloType::增加移动速度), 15);
    EXPECT_EQ(nearest(spearman).GetHaloValue(HaloType::暴击), 10);
    EXPECT_EQ(nearest(crossbowman).GetHaloValue(HaloType::增加移动速度), 0);
    EXPECT_EQ(nearest(acolyte).GetHaloValue(HaloType::生命恢复百分比), 2);
    EXPECT_EQ(nearest(swordsman).GetHaloValue(HaloType::生命恢复百分比), 0);
    battle->BattleEnd();
}

TEST_F(MartialWorldTest, TheArmyThatComesThroughThePortalWinsTheFirstPlaceAndTheHeroAloneDoesNot) {
    // Heroes of the schools stand in for those of the worlds before.
    const std::vector<int> fromTheRuins =
        Many({{knight, 1}, {bladeMistress, 1}, {ironArhat, 1}, {marshal, 1}, {swordsman, 8}, {archer, 8}});
    for (size_t stage = 0; stage < Cities().tansuoDatas[28].tansuoItemDatas.size(); ++stage) {
        EXPECT_EQ(Wins(3, 100, Param::defaultPlayerRoleId, fromTheRuins, [=] { return Stage(28, stage); }), 3)
            << "stage " << stage;
        EXPECT_EQ(Wins(2, 100, Param::defaultPlayerRoleId, {}, [=] { return Stage(28, stage); }), 0)
            << "stage " << stage;
    }
}

TEST_F(MartialWorldTest, EachBossFallsToTheArmyThatItsTextAsksForAndNotToAnotherOfTheSameSize) {
    const struct {
        const char* what;
        int boss;
        int level;
        int askedClass;
        std::vector<int> asked;
        int otherClass;
        std::vector<int> other;
        // How many levels short the asked army falls, or 0 when it wins all the same, only more slowly.
        int short_;
    } cases[] = {
        // Stunned and countered up close, he falls to archers and knife throwers from afar.
        {"ranged against 金身魔僧", 31, 120, Param::defaultPlayerRoleId,
         Many({{knight, 1}, {bladeMistress, 1}, {archer, 10}, {knifeThrower, 8}}), Param::defaultPlayerRoleId,
         Many({{knight, 1}, {bladeMistress, 1}, {swordsman, 10}, {bladeDisciple, 8}}), 20},
        // Only the sword formation's hit and attack outpace his dodge and healing.
        {"the sword formation against 叛门剑魔", 35, 160, swordClass,
         Many({{knight, 1},
               {bladeMistress, 1},
               {ironArhat, 1},
               {marshal, 1},
               {duellist, 1},
               {swordDisciple, 8},
               {spearman, 4},
               {crossbowman, 4}}),
         Param::defaultPlayerRoleId,
         Many({{knight, 1},
               {bladeMistress, 1},
               {ironArhat, 1},
               {marshal, 1},
               {swordsman, 9},
               {bladeDisciple, 4},
               {spearman, 4},
               {crossbowman, 4}}),
         20},
        // Holy light bites through the dragon's scales, where bolts and darts glance off.
        {"holy against 孽蛟", 39, 200, immortalClass,
         Many({{knight, 1},
               {bladeMistress, 1},
               {ironArhat, 1},
               {marshal, 1},
               {duellist, 1},
               {shadowMaster, 1},
               {lakeFairy, 1},
               {acolyte, 8},
               {spearman, 4}}),
         Param::defaultPlayerRoleId,
         Many({{knight, 1},
               {bladeMistress, 1},
               {ironArhat, 1},
               {marshal, 1},
               {duellist, 1},
               {shadowMaster, 1},
               {bambooSentry, 8},
               {crossbowman, 4},
               {spearman, 4}}),
         0},
        // The fairy's charm keeps the army on its feet through his stuns.
        {"the fairy against 千面魔尊", maskedLord, 250, immortalClass,
         Many({{knight, 1},
               {bladeMistress, 1},
               {ironArhat, 1},
               {marshal, 1},
               {duellist, 1},
               {shadowMaster, 1},
               {lakeFairy, 1},
               {acolyte, 4},
               {bladeDisciple, 4},
               {spearman, 4},
               {swordDisciple, 4}}),
         immortalClass,
         Many({{knight, 1},
               {bladeMistress, 1},
               {ironArhat, 1},
               {marshal, 1},
               {duellist, 1},
               {shadowMaster, 1},
               {acolyte, 5},
               {bladeDisciple, 4},
               {spearman, 4},
               {swordDisciple, 4}}),
         0},
    };
    // A fight is a matter of chance, so each side may once do otherwise.
    const int runs = 4;
    for (const auto& c : cases) {
        const auto fight = [&] { return Challenge(c.boss); };
        EXPECT_GE(Wins(runs, c.level, c.askedClass, c.asked, fight), runs - 1) << c.what;
        EXPECT_LE(Wins(runs, c.level, c.otherClass, c.other, fight), 1) << "not " << c.what;
        if (c.short_ > 0) {
            EXPECT_LE(Wins(runs, c.level - c.short_, c.askedClass, c.asked, fight), 1)
                << c.what << " " << c.short_ << " levels short";
        }
    }
}

TEST_F(MartialWorldTest, EachClassOfTheSchoolsAndTheImmortalsFightsItsOwnWayAndComesWithItsCertificate) {
    std::set<std::tuple<AtkType, DefType, bool>> ways;
    for (const int roleId : {22, 11, 12, 13}) {
        const RoleData& role = Roles().roleDatas[roleId];
        ways.insert({role.atkType, role.defType, role.throwId > 0});
    }
    for (int roleId = 72; roleId <= 77; ++roleId) {
        const RoleData& role = Roles().roleDatas[roleId];
        EXPECT_TRUE(role.isHero) << role.roleName;
        EXPECT_EQ(role.raceType, roleId < 75 ? RaceType::人类 : RaceType::神族) << role.roleName;
        EXPECT_TRUE(ways.insert({role.atkType, role.defType, role.throwId > 0}).second) << role.roleName;
        EXPECT_THAT(role.skills.size(), testing::AllOf(testing::Ge(2u), testing::Le(3u))) << role.roleName;
        EXPECT_EQ(Items().TransferRoleId(40000 + roleId), roleId) << role.roleName;
    }
    // The schools' certificates are for a human, the lake's for an immortal.
    for (int itemId = 40072; itemId <= 40077; ++itemId) Game().AddItem(itemId, 1);
    const auto offered = [] {
        std::vector<int> ids;
        for (const ItemCollection& entry : Game().TransferItems()) ids.push_back(entry.itemId);
        return ids;
    };
    EXPECT_THAT(offered(), ElementsAre(40072, 40073, 40074));
    Game().Transfer(Races().RaceData(RaceType::神族).defaultRoleId);
    EXPECT_THAT(offered(), ElementsAre(40075, 40076, 40077));
    // Each class learns its skills on the change, and with its points spent the hero alone beats five river bandits
    // in any of them.
    for (int roleId = 72; roleId <= 77; ++roleId) {
        Muster(120, roleId, {});
        for (const int skillId : Roles().roleDatas[roleId].skills)
            EXPECT_TRUE(Contains(Game().player->allSkills, skillId)) << roleId << " " << skillId;
        EXPECT_TRUE(Fight({.battleType = BattleType::探索,
                           .battleEnvType = BattleEnvType::草地,
                           .battleItemId = 28,
                           .armies = {{.roleId = 92, .count = 5, .level = 110}}})
                        .won)
            << Roles().RoleName(roleId);
    }
}

TEST_F(MartialWorldTest, TheImmortalsRebirthCostsWhatTheLakeAndTheShopHold) {
    ASSERT_TRUE(Contains(Races().raceTypes, RaceType::神族));
    const RaceData& immortals = Races().RaceData(RaceType::神族);
    EXPECT_EQ(immortals.defaultRoleId, immortalClass);
    EXPECT_GT(immortals.hunshiCount, 0);
    for (const ItemContainer& price : immortals.itemContainers) {
        // Sold by the shop, or dropped at the lake.
        const bool fromShop = price.itemId <= 9 && Items().GetItemType(price.itemId) == ItemType::材料;
        const bool fromLake = std::ranges::any_of(Cities().cityDatas[21].tansuoIds, [&](int id) {
            return Contains(Cities().tansuoDatas[id].materialIds, price.itemId) &&
                   Cities().tansuoDatas[id].cailiaoRate > 0;
        });
        EXPECT_TRUE(fromShop || fromLake) << price.itemId;
    }
}

}  // namespace
}  // namespace kelvarin
