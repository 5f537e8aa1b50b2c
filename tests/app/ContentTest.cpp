#include "app/ContentTest.h"

namespace kelvarin {
namespace {

using enum AttrType;

constexpr int swordsman = 6;
constexpr int archer = 7;
constexpr int knight = 8;

TEST_F(ContentTest, EverythingThatARowNamesIsThere) {
    for (const auto& [key, city] : Cities().cityDatas) {
        for (const int id : city.tansuoIds) EXPECT_TRUE(Cities().tansuoDatas.Contains(id)) << city.cityName << id;
        for (const int id : city.challengeIds) EXPECT_TRUE(Cities().challengeDatas.Contains(id)) << city.cityName << id;
    }
    const auto expectRole = [](int roleId, std::string_view where) {
        EXPECT_TRUE(Roles().roleDatas.Contains(roleId)) << where << " names role " << roleId;
    };
    const auto expectItem = [](int itemId, std::string_view where) {
        EXPECT_TRUE(Items().HasItem(itemId)) << where << " names item " << itemId;
    };
    for (const auto& [key, building] : Cities().buildItemDatas)
        for (const int roleId : building.roleIds) expectRole(roleId, building.buildItemName);
    for (const auto& [key, place] : Cities().tansuoDatas) {
        EXPECT_GE(place.tansuoItemDatas.size(), 2u) << place.tansuoName;
        for (const TansuoItemData& stage : place.tansuoItemDatas) {
            EXPECT_FALSE(stage.armies.empty()) << place.tansuoName;
            for (const Armies& group : stage.armies) expectRole(group.roleId, place.tansuoName);
        }
        for (const auto* ids : {&place.equipIds, &place.proveIds, &place.materialIds})
            for (const int itemId : *ids) expectItem(itemId, place.tansuoName);
        // A drop whose list is empty could draw nothing.
        EXPECT_TRUE(place.equipRate == 0 || !place.equipIds.empty()) << place.tansuoName;
        EXPECT_TRUE(place.proveRate == 0 || !place.proveIds.empty()) << place.tansuoName;
        EXPECT_TRUE(place.cailiaoRate == 0 || !place.materialIds.empty()) << place.tansuoName;
    }
    for (const auto& [key, challenge] : Cities().challengeDatas) {
        for (const Armies& group : challenge.battleData.armies) {
            expectRole(group.roleId, challenge.challengeName);
            // The preview shows the level, so the table says it.
            EXPECT_GT(group.level, 0) << challenge.challengeName;
        }
        for (const BattleRewardItemData& reward : challenge.battleData.battleRewardItemDatas)
            expectItem(reward.itemId, challenge.challengeName);
    }
    for (const auto& [key, role] : Roles().roleDatas) {
        for (const int skillId : role.skills)
            EXPECT_TRUE(Skills().SkillDatas().Contains(skillId)) << role.roleName << " has skill " << skillId;
        if (role.throwId > 0) {
            EXPECT_GT(Throws().GetThrowSpeed(role.throwId), 0) << role.roleName;
        }
    }
}

TEST_F(ContentTest, EachAchievementNamesWhatIsThereIsReportedByPlayAndPays) {
    for (const auto& [achieveId, data] : Achieves().achieveDatas) {
        // Nothing in play reports an item got, and a kind that the game does not know is never tested.
        EXPECT_TRUE(IsKnown(data.achieveType) && data.achieveType != AchieveType::获得物品) << data.achieveName;
        if (const int* target = std::get_if<int>(&data.achieveData)) {
            switch (data.achieveType) {
                case AchieveType::挑战成功:
                    EXPECT_TRUE(Cities().challengeDatas.Contains(*target)) << data.achieveName;
                    break;
                case AchieveType::探索成功:
                    EXPECT_TRUE(Cities().tansuoDatas.Contains(*target)) << data.achieveName;
                    break;
                default: EXPECT_TRUE(Roles().roleDatas.Contains(*target)) << data.achieveName;
            }
        }
        EXPECT_FALSE(Achieves().AchieveText(achieveId).empty()) << data.achieveName;
        EXPECT_GT(data.hunshi, 0) << data.achieveName;
    }
}

TEST_F(ContentTest, EachExchangePaysWithWhatTheInventoryHoldsForWhatIsThere) {
    for (const auto& [duihuanId, trade] : Duihuan().DuihuanDatas()) {
        ASSERT_TRUE(Items().HasItem(trade.duihuanItemId) && Items().HasItem(trade.needItemId)) << duihuanId;
        // Resources, soul stones and pieces never lie in the inventory as a stack, so they could never be paid.
        EXPECT_FALSE(Items().IsResource(trade.needItemId) || Items().IsEquip(trade.needItemId)) << duihuanId;
        EXPECT_GT(trade.count, 0) << duihuanId;
    }
}

TEST_F(ContentTest, EveryRoleHasAModelThatStrikesWithinItsClipsAndAPortrait) {
    for (const auto& [key, role] : Roles().roleDatas) {
        Node& unit = Roles().LoadRolePrefab(role.roleId).Instantiate(Scene::Get().Root());
        Node* model = unit.Find("Model");
        ASSERT_NE(model, nullptr) << role.roleName;
        auto* clips = model->GetComponent<Animation>();
        ASSERT_NE(clips, nullptr) << role.roleName;
        for (const char* clip : {"Idle", "Move", "Atk", "Skill"}) EXPECT_NO_THROW(clips->State(clip)) << role.roleName;
        for (const char* anchor : {"Point/Bow", "Point/Blood", "Point/Header", "Point/Body", "Point/Foot"})
            EXPECT_NE(unit.Find(anchor), nullptr) << role.roleName << " " << anchor;
        const auto frames = [&](const char* name) {
            const Clip& clip = *clips->State(name).clip;
            return ToInt(clip.length * clip.frameRate);
        };
        EXPECT_THAT(role.damageFrame, testing::AllOf(testing::Gt(0), testing::Lt(frames("Atk")))) << role.roleName;
        EXPECT_THAT(role.skillFrame, testing::AllOf(testing::Gt(0), testing::Lt(frames("Skill")))) << role.roleName;
        unit.Destroy();
        EXPECT_NO_THROW(Roles().GetUISprite(role.roleId)) << role.roleName;
    }
}

TEST_F(ContentTest, TheHeroIsTheLastBraveAndTheDummyHarmsNoOne) {
    const RoleData& hero = Roles().roleDatas[22];
    EXPECT_EQ(hero.roleName, "勇者");
    EXPECT_EQ(hero.raceType, RaceType::人类);
    EXPECT_THAT(hero.skills, ElementsAre(22));

    // The city screen's dummy button fights role 71 at level 200 for as long as the player likes.
    Games::BeginNew();
    battle->BattleBegin({.battleType = BattleType::木桩,
                         .battleEnvType = BattleEnvType::室外,
                         .armies = {{.roleId = 71, .count = 1, .level = 200}}});
    Drive::Wait(30);
    ASSERT_EQ(battle->Units(Camp::我方).size(), 1u);
    const BattleRole& yongzhe = *battle->Units(Camp::我方).front();
    EXPECT_EQ(yongzhe.hp, yongzhe.maxHp);
    EXPECT_LT(battle->Units(Camp::敌方).front()->hp, battle->Units(Camp::敌方).front()->maxHp);
    EXPECT_FALSE(battle->IsOver());
    battle->BattleEnd();
    EXPECT_EQ(Roles().GetRoleAttr(71, 200, true).atk, 0);
    EXPECT_LE(Roles().GetExperience(71), 1);
}

TEST_F(ContentTest, ANewGameBuildsItsFirstBuildingForNothing) {
    const auto offered = [] {
        std::vector<int> ids;
        for (const auto& [key, building] : Cities().buildItemDatas) {
            const auto met = [](int id, auto isDone) { return id <= 0 || (Game().*isDone)(id); };
            if (!Game().IsBuilt(building.buildItemId) && met(building.preBuildId, &GameManager::IsBuilt) &&
                met(building.preTansuoId, &GameManager::IsTansuoed) &&
                met(building.preChallengeId, &GameManager::IsChallenged))
                ids.push_back(building.buildItemId);
        }
        return ids;
    };
    ASSERT_THAT(offered(), ElementsAre(1));
    EXPECT_EQ(Game().ConsumeResourVerify(Cities().GetAllConsumeResource(1, 1)), "");
    EXPECT_EQ(Game().renkou, 0);
    EXPECT_THAT(Cities().GetTansuoList(1), ElementsAre(1));
}

TEST_F(ContentTest, TheHeroAloneWinsTheFirstExplorationHoweverItsPointsAreSpent) {
    const std::vector<std::vector<AttrType>> spendings = {{},
                                                          {力量, 力量, 力量, 力量, 力量},
                                                          {敏捷, 敏捷, 敏捷, 敏捷, 敏捷},
                                                          {智力, 智力, 智力, 智力, 智力},
                                                          {力量, 敏捷, 智力, 智力, 力量}};
    const TansuoData& first = Cities().tansuoDatas[1];
    ASSERT_EQ(first.tansuoCount, 2);
    for (const auto& spending : spendings) {
        for (size_t stage = 0; stage < first.tansuoItemDatas.size(); ++stage) {
            Games::BeginNew();
            for (const AttrType point : spending) Roles().RoleAddPoint(*Game().player, point);
            const Outcome outcome = Fight(Stage(1, stage));
            // Each run draws two stages: 20 to 40 seconds of fighting in all.
            EXPECT_TRUE(outcome.won) << spending.size() << " points, stage " << stage;
            EXPECT_THAT(outcome.seconds, testing::AllOf(testing::Ge(10), testing::Le(20)))
                << spending.size() << " points, stage " << stage;
        }
    }
}

TEST_F(ContentTest, TheCampPaysForThreeSwordsmenWithinFiveMinutes) {
    // Only the camp's own income counts here: the first exploration's bundles come on top.
    Game().AddBuilt(1);
    Game().TansuoSuccess(1);
    std::vector<float> recruited;
    for (int second = 1; second <= 300; ++second) {
        // The main scene gathers once a frame.
        for (int frame = 0; frame < Drive::framesPerSecond; ++frame) {
            Drive::Step();
            Caiji().Update();
        }
        for (const int buildingId : {2, 3}) {
            const ResourceConsume price = Cities().GetAllConsumeResource(1, buildingId);
            if (!Game().IsBuilt(buildingId) && Game().ConsumeResourVerify(price).empty()) {
                Game().ConsumeResource(price);
                Game().AddBuilt(buildingId);
            }
        }
        const ResourceConsume price = Roles().RoleResourceConsume(swordsman);
        if (Game().IsBuilt(3) && Game().GetExistingRenkou() < Game().renkou &&
            Game().ConsumeResourVerify(price).empty()) {
            Game().ConsumeResource(price);
            Game().AddRole(swordsman);
            recruited.push_back(ToFloat(second));
        }
    }
    EXPECT_THAT(Cities().GetZhaomuRoleIds(), ElementsAre(swordsman));
    ASSERT_EQ(recruited.size(), 3u);
    EXPECT_LE(recruited[0], 180);
}

TEST_F(ContentTest, EachFightAsksForTheArmyThatItsTextPromises) {
    const int runs = 4;
    const std::vector<int> hero;
    const std::vector<int> swordsmen = {swordsman, swordsman, swordsman};
    const std::vector<int> withArchers = {swordsman, swordsman, swordsman, archer, archer, archer};
    const std::vector<int> withKnight = {swordsman, swordsman, swordsman, archer, archer, archer, knight};
    const auto anyStage = [](int tansuoId) {
        return [=] { return Stage(tansuoId, static_cast<size_t>(Random::Int(0, 2))); };
    };
    // The wolf run and the mill are for the first troops; the hero alone often falls.
    EXPECT_LT(Wins(runs, 1, hero, [] { return Stage(2, 1); }), runs);
    EXPECT_EQ(Wins(runs, 1, {swordsman, swordsman}, anyStage(2)), runs);
    EXPECT_EQ(Wins(runs, 1, swordsmen, anyStage(3)), runs);
    EXPECT_EQ(Wins(runs, 1, swordsmen, [] { return Challenge(1); }), runs);
    // A fresh hero with three swordsmen is no match for the patrol, which falls to archers a few levels on.
    EXPECT_EQ(Wins(runs, 1, swordsmen, [] { return Challenge(2); }), 0);
    EXPECT_EQ(Wins(runs, 3, withArchers, [] { return Challenge(2); }), runs);
    // The warlord is too much for the army that beat the patrol: he wants the knight too, and some levels.
    EXPECT_EQ(Wins(runs, 3, withArchers, [] { return Challenge(3); }), 0);
    EXPECT_EQ(Wins(runs, 8, withKnight, [] { return Challenge(3); }), runs);
}

TEST_F(ContentTest, TheFirstPiecesDoNotWinTheWolfKingForTheHeroAlone) {
    // What the first two explorations drop most: a sword, a wolf vest and straw shoes, all of the lowest quality.
    const auto geared = [] {
        for (const auto& [slot, itemId] :
             {std::pair{&Role::wuqi, 10061}, {&Role::fangju, 10064}, {&Role::xiezi, 10066}})
            (*Game().player).*slot = Items().AddEquipItem(Items().CreateEquipItem(itemId, ItemLevel::普通));
        return Challenge(1);
    };
    EXPECT_EQ(Wins(6, 1, {}, geared), 0);
}

TEST_F(ContentTest, EveryBuildingExplorationAndChallengeOpensInTurn) {
    // Does whatever is open, again and again, until nothing new opens.
    for (bool opened = true; opened;) {
        opened = false;
        for (const auto& [key, building] : Cities().buildItemDatas) {
            const bool met = (building.preBuildId <= 0 || Game().IsBuilt(building.preBuildId)) &&
                             (building.preTansuoId <= 0 || Game().IsTansuoed(building.preTansuoId)) &&
                             (building.preChallengeId <= 0 || Game().IsChallenged(building.preChallengeId));
            if (met && !Game().IsBuilt(building.buildItemId)) {
                Game().AddBuilt(building.buildItemId);
                opened = true;
            }
        }
        for (const auto& [key, city] : Cities().cityDatas) {
            for (const int id : Cities().GetTansuoList(city.cityId)) opened |= !Game().IsTansuoed(id);
            for (const int id : Cities().GetTansuoList(city.cityId)) Game().TansuoSuccess(id);
            for (const int id : Cities().GetChallengeList(city.cityId)) opened |= !Game().IsChallenged(id);
            for (const int id : Cities().GetChallengeList(city.cityId)) Game().ChallengeSuccess(id);
        }
    }
    for (const int id : Cities().buildItemDatas.Keys()) EXPECT_TRUE(Game().IsBuilt(id)) << "building " << id;
    for (const int id : Cities().tansuoDatas.Keys()) EXPECT_TRUE(Game().IsTansuoed(id)) << "exploration " << id;
    for (const int id : Cities().challengeDatas.Keys()) EXPECT_TRUE(Game().IsChallenged(id)) << "challenge " << id;
    // And with them everyone that a building offers,
    EXPECT_THAT(Cities().GetZhaomuRoleIds(), testing::IsSupersetOf({swordsman, archer, knight}));
    // and every window of a city, in a city that has its button.
    EXPECT_TRUE(Cities().AbleTransfer() && Cities().AbleConvert() && Cities().AbleDuanzao() &&
                Cities().AbleChuansong());
    EXPECT_GE(Game().shopLevel, 1);
    EXPECT_TRUE(Game().marketOpen);
    for (bool CityBtnContainer::*button :
         {&CityBtnContainer::shangdianBtn, &CityBtnContainer::fuhuoBtn, &CityBtnContainer::convertBtn,
          &CityBtnContainer::transferBtn, &CityBtnContainer::duanzaoBtn, &CityBtnContainer::chuansongBtn})
        EXPECT_TRUE(std::ranges::any_of(Cities().cityDatas,
                                        [&](const auto& entry) { return entry.second.cityBtnContainer.*button; }));
}

TEST_F(ContentTest, EachCertificateTurnsTheHeroIntoAClassOfTheRaceThatMayUseIt) {
    for (const auto& [key, item] : Items().itemDatas) {
        if (item.itemType != ItemType::转职证) continue;
        ASSERT_TRUE(Roles().roleDatas.Contains(item.itemValue)) << item.itemName;
        EXPECT_TRUE(Roles().IsHero(item.itemValue)) << item.itemName;
    }
    const struct {
        int itemId;
        int roleId;
        RaceType race;
    } certificates[] = {{40011, 11, RaceType::人类}, {40012, 12, RaceType::人类}, {40013, 13, RaceType::妖精}};
    for (const auto& certificate : certificates) {
        EXPECT_EQ(Items().TransferRoleId(certificate.itemId), certificate.roleId);
        EXPECT_EQ(Roles().GetRaceType(certificate.roleId), certificate.race) << certificate.roleId;
    }

    // The class window lists what the hero's race may use: a 勇者 the two human classes, an elf its own.
    const auto offered = [] {
        std::vector<int> ids;
        for (const ItemCollection& entry : Game().TransferItems()) ids.push_back(entry.itemId);
        return ids;
    };
    for (const auto& certificate : certificates) Game().AddItem(certificate.itemId, 1);
    EXPECT_THAT(offered(), ElementsAre(40011, 40012));
    Game().Transfer(13);
    EXPECT_THAT(offered(), ElementsAre(40013));
}

TEST_F(ContentTest, EachClassPlaysOtherwiseThanTheHeroAndTheOthers) {
    std::set<std::tuple<AtkType, DefType, bool>> ways;
    for (const int roleId : {22, 11, 12, 13}) {
        const RoleData& role = Roles().roleDatas[roleId];
        EXPECT_TRUE(ways.insert({role.atkType, role.defType, role.throwId > 0}).second) << role.roleName;
        EXPECT_EQ(role.uiSprite, role.roleName);
        EXPECT_TRUE(role.modelName.empty()) << role.roleName;
    }
    // Each is strong enough to be worth the certificate: at level 10, with the points spent, the hero alone brings down
    // the wolf king's pack in any of them.
    for (const int roleId : {11, 12, 13}) {
        Army(10, {});
        Game().Transfer(roleId);
        Game().SetPlayerLevel(10);
        Game().ResetPlayerAttr(*Game().player);
        for (int point = 0; Game().PlayerPoint() > 0; ++point)
            Roles().RoleAddPoint(*Game().player, std::array{力量, 智力, 敏捷}[point % 3]);
        EXPECT_TRUE(Fight(Challenge(1)).won) << Roles().RoleName(roleId);
    }
}

TEST_F(ContentTest, TheHeroCanBeRebornAsAnElfAndBackForWhatTheFightsDrop) {
    ASSERT_NE(Races().DefaultRaceType(), RaceType::人类) << "a 勇者 has no race to be reborn into";
    for (const RaceType race : Races().raceTypes) {
        const RaceData& data = Races().RaceData(race);
        ASSERT_TRUE(Roles().roleDatas.Contains(data.defaultRoleId)) << data.raceName;
        EXPECT_EQ(Roles().GetRaceType(data.defaultRoleId), race) << data.raceName;
        EXPECT_TRUE(Roles().IsHero(data.defaultRoleId)) << data.raceName;
        EXPECT_NO_THROW(Races().GetRaceSprite(race)) << data.raceName;
        // Each item of the price drops in some exploration.
        for (const ItemContainer& price : data.itemContainers)
            EXPECT_TRUE(std::ranges::any_of(Cities().tansuoDatas,
                                            [&](const auto& entry) {
                                                return entry.second.cailiaoRate > 0 &&
                                                       Contains(entry.second.materialIds, price.itemId);
                                            }))
                << data.raceName << " costs item " << price.itemId;
    }
    EXPECT_EQ(Races().RaceData(RaceType::妖精).defaultRoleId, 13);
    Game().Transfer(Races().RaceData(RaceType::妖精).defaultRoleId);
    // An elf is offered the other open races, 人类 among them.
    std::set<RaceType> offered;
    for (RaceType race = Races().DefaultRaceType(); offered.insert(race).second;) race = Races().NextRaceType(race);
    EXPECT_TRUE(offered.contains(RaceType::人类));
    EXPECT_EQ(Races().RaceData(RaceType::人类).defaultRoleId, 22);
}

TEST_F(ContentTest, ARestockAtTheFirstShopLevelAlwaysFillsTheShelves) {
    Game().AddBuilt(79);
    ASSERT_EQ(Game().shopLevel, 1);
    std::set<ItemType> kinds;
    for (int restock = 0; restock < 2000; ++restock) {
        ASSERT_NO_THROW(Game().RefreshShopItems());
        ASSERT_EQ(Game().shopItems.size(), size_t{Param::defaultShopCount});
        for (const ShopItem& good : Game().shopItems) {
            ASSERT_TRUE(Items().HasItem(good.itemId)) << good.itemId;
            const ItemData& item = Items().itemDatas[good.itemId];
            kinds.insert(Items().IsEquip(item.itemType) ? ItemType::武器 : item.itemType);
            EXPECT_EQ(good.equipItem.has_value(), Items().IsEquip(item.itemType)) << item.itemName;
            // The first shop sells the lowest grade, for soul stones that the first fights bring.
            if (good.equipItem) {
                EXPECT_LE(item.itemValue, 1) << item.itemName;
            }
            EXPECT_THAT(good.hunshi, testing::AllOf(testing::Gt(0), testing::Le(1000))) << item.itemName;
        }
    }
    EXPECT_THAT(kinds, testing::IsSupersetOf({ItemType::材料, ItemType::宝石, ItemType::武器, ItemType::转职证}));
}

TEST_F(ContentTest, TheCampIsInSightOfTheStartAndTheTownAShortWalkAway) {
    const std::optional<MapObject> map = LoadDataManager::Instance().LoadMapData(Maps().defaultMapName);
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->background, "神魔界");
    const Vec2 size = Resources::Get().LoadSprite("Textures/Map/" + map->background).Size() / 100.0f;
    EXPECT_EQ(size, Vec2(16, 20));

    Walks walks(*map, size);
    EXPECT_FALSE(walks.Blocked(map->defaultPoint));
    std::map<int, float> walk;
    for (const BuildSaveData& marker : map->buildDatas) {
        ASSERT_TRUE(marker.cityObject.has_value());
        EXPECT_TRUE(Cities().cityDatas.Contains(*marker.cityObject));
        EXPECT_NO_THROW(Resources::Get().LoadSprite(marker.buildSprite)) << marker.buildSprite;
        // The map shows a marker at three tenths of its size, and the box in which the hero enters with it.
        const float scale = 0.3f;
        walk[*marker.cityObject] =
            walks.Distance(map->defaultPoint, marker.pos + marker.offset * scale, marker.size * scale);
    }
    ASSERT_TRUE(walk.contains(1) && walk.contains(2));
    // The camera shows about 5.6 units across and 10 up; the hero walks one a second.
    const Vec2 camp = map->buildDatas[0].pos - map->defaultPoint;
    EXPECT_LT(std::abs(camp.x), 2.8f);
    EXPECT_LT(std::abs(camp.y), 5);
    EXPECT_THAT(walk[1], testing::AllOf(testing::Gt(0.5f), testing::Lt(4)));
    EXPECT_THAT(walk[2] - walk[1], testing::AllOf(testing::Ge(8), testing::Le(15)));
}

TEST_F(ContentTest, EachOpenWorldHasItsTownsOnItsMapWithinWalkingOfWhereTheHeroArrives) {
    std::set<int> placed;
    for (const auto& [name, world] : Maps().mapDatas) {
        if (!world.ableOpen) continue;
        const std::optional<MapObject> map = LoadDataManager::Instance().LoadMapData(name);
        ASSERT_TRUE(map.has_value()) << name;
        const Vec2 size = Resources::Get().LoadSprite("Textures/Map/" + map->background).Size() / 100.0f;
        Walks walks(*map, size);
        EXPECT_FALSE(walks.Blocked(map->defaultPoint)) << name;
        ASSERT_FALSE(map->buildDatas.empty()) << name;
        Vec2 nearest = size;
        for (const BuildSaveData& marker : map->buildDatas) {
            ASSERT_TRUE(marker.cityObject.has_value()) << name;
            const int cityId = *marker.cityObject;
            EXPECT_EQ(Cities().CityToArea(cityId), name) << cityId;
            EXPECT_TRUE(placed.insert(cityId).second) << "city " << cityId << " stands twice";
            EXPECT_NO_THROW(Resources::Get().LoadSprite(marker.buildSprite)) << marker.buildSprite;
            const float scale = 0.3f;
            EXPECT_GE(walks.Distance(map->defaultPoint, marker.pos + marker.offset * scale, marker.size * scale), 0)
                << name << " city " << cityId;
            if (glm::length(marker.pos - map->defaultPoint) < glm::length(nearest))
                nearest = marker.pos - map->defaultPoint;
        }
        // Whoever arrives sees a town.
        EXPECT_LT(std::abs(nearest.x), 2.8f) << name;
        EXPECT_LT(std::abs(nearest.y), 5) << name;
    }
    // Teleport puts the hero on the city's own marker, so every city stands on the map of its world.
    for (const int cityId : Cities().cityDatas.Keys()) EXPECT_TRUE(placed.contains(cityId)) << "city " << cityId;
}

/// Draws a fight of each place of the first two cities, and the hero in each of its classes, into shots/content
/// beside the executable, for the eye.
TEST_F(ContentTest, ShotsOfEachPlace) {
    const auto shoot = [&](const BattleData& data, const std::string& name, int heroClass = 22) {
        Army(5, {swordsman, swordsman, archer, archer, knight});
        if (heroClass != 22) Game().Transfer(heroClass);
        Game().showDamage = true;
        battle->RemoveAllThrows();
        battle->BattleBegin(data);
        Shots::Save("content", name, 2.5f);
        battle->BattleEnd();
    };
    for (const int id : Cities().tansuoDatas.Keys())
        for (size_t stage = 0; stage < Cities().tansuoDatas[id].tansuoItemDatas.size(); ++stage)
            shoot(Stage(id, stage), fmt::format("tansuo{}-{}", id, stage));
    for (const int id : Cities().challengeDatas.Keys()) shoot(Challenge(id), fmt::format("challenge{}", id));
    shoot({.battleType = BattleType::木桩, .armies = {{.roleId = 71, .count = 1, .level = 200}}}, "muzhuang");
    // The hero in each class that a certificate or a rebirth gives, in front of the army.
    for (const auto& [key, item] : Items().itemDatas)
        if (item.itemType == ItemType::转职证 && item.itemValue != 22)
            shoot(Challenge(1), fmt::format("class{}", item.itemValue), item.itemValue);
}

}  // namespace
}  // namespace kelvarin
