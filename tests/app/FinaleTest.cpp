#include "app/ContentTest.h"

namespace kelvarin {
namespace {

using enum AttrType;
using testing::ElementsAreArray;
using testing::IsSupersetOf;

constexpr int castle = 7;
constexpr int martialWorldsLastBoss = 41;
constexpr int demonKing = 45;
constexpr int brokenHorn = 106;
constexpr int sapper = 107;
constexpr int priestess = 108;
constexpr int demon = 10;
constexpr int knight = 8;
constexpr int bladeMistress = 78, ironArhat = 79, marshal = 80;
constexpr int rifleman = 53, shieldGuard = 55;
// The class of the hero who beat 千面魔尊.
constexpr int fistClass = 74;
// Mages from the home world and the ruins.
constexpr int apprentice = 24, drone = 56;

std::vector<int> Times(int roleId, int count) {
    return std::vector<int>(static_cast<size_t>(count), roleId);
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

/// What a player brings back from 武林界: fourteen heroes gathered on the way through the three worlds, the ruins'
/// riflemen and shield guards. The heroes: the knight, 苇塘药师, 月泉祭司, 铁锤矿长 and 圣旗骑士 of the home world;
/// 敲钟人, 废铁骑士, 战地医生, 血牙酋长, 孤狼 and 千面 of the ruins; three of the schools.
const std::vector<int> heroes = {knight, 18, 19, 20, 21, 52, 48, 47, 51, 49, 50, bladeMistress, ironArhat, marshal};
const std::vector<int> standard = Join({heroes, Times(rifleman, 5), Times(shieldGuard, 4)});
/// The same with mages in their place.
const std::vector<int> withMages = Join({heroes, Times(apprentice, 5), Times(drone, 4)});

/// The return to 神魔界: the castle's places, the demon classes and the gear that only trades buy, played through the
/// real rules and battles with late armies.
class FinaleTest : public ContentTest {
protected:
    /// A hero who changed class long ago has grown the class since, and 勇者 no further than this.
    static constexpr int yongzheLevel = 100;

    static void SpendHeroPoints() {
        for (int point = 0; Game().PlayerPoint() > 0; ++point)
            Roles().RoleAddPoint(*Game().player, std::array{力量, 智力, 敏捷}[point % 3]);
    }

    /// `Army` of that level with every recruited hero's points spent too, and the hero in `heroClass` at that level
    /// with that class's skills.
    static void LateArmy(int level, const std::vector<int>& roleIds, int heroClass = 22) {
        Army(level, roleIds);
        if (heroClass != 22) {
            Game().SetPlayerLevel(yongzheLevel);
            Game().ResetPlayerAttr(*Game().player);
            SpendHeroPoints();
            Game().Transfer(heroClass);
            Game().SetPlayerLevel(level);
            Game().ResetPlayerAttr(*Game().player);
            SpendHeroPoints();
        }
        for (const auto& hero : Game().roles) {
            Game().ResetPlayerAttr(*hero);
            for (int point = 0; Roles().RolePoint(*hero) > 0; ++point)
                Roles().RoleAddPoint(*hero, std::array{力量, 智力, 敏捷}[point % 3]);
        }
    }

    int LateWins(int runs, int level, const std::vector<int>& roleIds, int heroClass,
                 const std::function<BattleData()>& battleData) {
        int wins = 0;
        for (int run = 0; run < runs; ++run) {
            LateArmy(level, roleIds, heroClass);
            wins += Fight(battleData(), 300).won;
        }
        return wins;
    }

    /// Plays a fight frame by frame for at most `seconds`, showing each frame to `look`, and closes it.
    void Watch(const BattleData& data, float seconds, const std::function<void(float)>& look) {
        battle->RemoveAllThrows();
        battle->BattleBegin(data);
        for (int frame = 0; !battle->IsOver() && frame < ToInt(seconds * Drive::framesPerSecond); ++frame) {
            Drive::Step();
            look(ToFloat(frame + 1) / Drive::framesPerSecond);
        }
        battle->BattleEnd();
    }

    static BattleData AnyStage(int tansuoId) {
        const auto stages = std::ssize(Cities().tansuoDatas[tansuoId].tansuoItemDatas);
        return Stage(tansuoId, static_cast<size_t>(Random::Int(0, static_cast<int>(stages) - 1)));
    }

    static std::vector<int> OfferedBuildings() { return Cities().GetBuildList(); }
};

TEST_F(FinaleTest, TheCastleOpensAfterTheMartialWorldsLastBossAndLeadsStepByStepToTheKing) {
    // Teleport offers the castle from the start; what stands there waits for 武林界's last boss.
    EXPECT_THAT(Cities().GetTansuoList(castle), IsEmpty());
    EXPECT_THAT(Cities().GetChallengeList(castle), IsEmpty());
    EXPECT_EQ(Cities().CityToArea(castle), "神魔界");
    Game().ChallengeSuccess(martialWorldsLastBoss);

    enum class Kind { exploration, challenge };
    const struct {
        Kind kind;
        int id;
        std::vector<int> explorations, challenges, buildings;
    } steps[] = {
        {Kind::exploration, 42, {42, 43}, {42}, {105}},
        // The gate can be stormed again and again; it pays the price of the rebirth.
        {Kind::challenge, 42, {42, 43}, {42}, {}},
        {Kind::exploration, 43, {42, 43}, {42, 43}, {}},
        // Beside the road to the king, the walls, the altar, the hall before the throne and its guard are steps of
        // their own.
        {Kind::challenge, 43, {42, 43, 46, 44}, {42}, {106}},
        {Kind::exploration, 46, {42, 43, 46, 44}, {42}, {111}},
        {Kind::exploration, 44, {42, 43, 46, 44}, {42, 46, 44}, {108}},
        {Kind::challenge, 46, {42, 43, 46, 44, 47}, {42, 44}, {112}},
        {Kind::exploration, 47, {42, 43, 46, 44, 47}, {42, 44}, {113}},
        {Kind::challenge, 44, {42, 43, 46, 44, 47}, {42, 47, 45}, {109}},
        {Kind::challenge, 47, {42, 43, 46, 44, 47}, {42, 45}, {}},
        {Kind::challenge, demonKing, {42, 43, 46, 44, 47, 45}, {42}, {110}},
    };
    EXPECT_THAT(Cities().GetTansuoList(castle), ElementsAre(42));
    for (const auto& step : steps) {
        const std::vector<int> before = OfferedBuildings();
        step.kind == Kind::exploration ? Game().TansuoSuccess(step.id) : Game().ChallengeSuccess(step.id);
        EXPECT_THAT(Cities().GetTansuoList(castle), ElementsAreArray(step.explorations)) << step.id;
        EXPECT_THAT(Cities().GetChallengeList(castle), ElementsAreArray(step.challenges)) << step.id;
        std::vector<int> opened;
        std::ranges::set_difference(OfferedBuildings(), before, std::back_inserter(opened));
        EXPECT_THAT(opened, ElementsAreArray(step.buildings)) << step.id;
    }
    EXPECT_THAT(Cities().BossChallangeIds(), IsSupersetOf({43, 44, demonKing}));

    // The general who was beaten comes over, with the goblins of the mine, and their forge follows their camp.
    Game().AddBuilt(106);
    EXPECT_THAT(Cities().GetZhaomuRoleIds(), IsSupersetOf({brokenHorn, sapper}));
    EXPECT_THAT(OfferedBuildings(), testing::Contains(107));
}

TEST_F(FinaleTest, EachCastleFightAsksForAStrongerArmyThanTheOneBefore) {
    const int runs = 4;
    // The army that beat 武林界 takes the scorched road and the mine within some levels, and then the gate.
    EXPECT_EQ(LateWins(runs, 180, standard, fistClass, [] { return AnyStage(42); }), runs);
    EXPECT_EQ(LateWins(runs, 180, standard, fistClass, [] { return AnyStage(43); }), runs);
    EXPECT_LT(LateWins(runs, 140, standard, fistClass, [] { return Challenge(42); }), runs / 2);
    EXPECT_EQ(LateWins(runs, 220, standard, fistClass, [] { return Challenge(42); }), runs);
    // The broken-horned general wants a hundred levels more, and the blood-pool halls behind him no more.
    EXPECT_EQ(LateWins(runs, 160, standard, fistClass, [] { return Challenge(43); }), 0);
    EXPECT_EQ(LateWins(runs, 340, standard, fistClass, [] { return Challenge(43); }), runs);
    EXPECT_LT(LateWins(runs, 120, standard, fistClass, [] { return AnyStage(44); }), runs / 2);
    EXPECT_EQ(LateWins(runs, 340, standard, fistClass, [] { return AnyStage(44); }), runs);
    // The walls beside them are a step of their own on the way.
    EXPECT_LT(LateWins(runs, 120, standard, fistClass, [] { return AnyStage(46); }), runs / 2);
    EXPECT_EQ(LateWins(runs, 300, standard, fistClass, [] { return AnyStage(46); }), runs);
    // The hound comes next, with the altar, the hall before the throne and the guard at its door beside it. The king is
    // beyond the same army until the top of the curve, and a hard fight even there: a real army, in gear and with
    // troops of their own levels, beats him far lower.
    EXPECT_EQ(LateWins(runs, 280, standard, fistClass, [] { return Challenge(44); }), 0);
    EXPECT_EQ(LateWins(runs, 360, standard, fistClass, [] { return Challenge(44); }), runs);
    EXPECT_EQ(LateWins(runs, 260, standard, fistClass, [] { return Challenge(46); }), 0);
    EXPECT_EQ(LateWins(runs, 380, standard, fistClass, [] { return Challenge(46); }), runs);
    EXPECT_LT(LateWins(runs, 160, standard, fistClass, [] { return AnyStage(47); }), runs / 2);
    EXPECT_EQ(LateWins(runs, 300, standard, fistClass, [] { return AnyStage(47); }), runs);
    EXPECT_LT(LateWins(runs, 200, standard, fistClass, [] { return Challenge(47); }), runs / 2);
    EXPECT_EQ(LateWins(runs, 320, standard, fistClass, [] { return Challenge(47); }), runs);
    EXPECT_EQ(LateWins(runs, 300, standard, fistClass, [] { return Challenge(demonKing); }), 0);
    EXPECT_GT(LateWins(2 * runs, 400, standard, fistClass, [] { return Challenge(demonKing); }), 0);
    // And the abyss behind the throne is for the strongest.
    EXPECT_LT(LateWins(runs, 160, standard, fistClass, [] { return AnyStage(45); }), runs / 2);
    EXPECT_EQ(LateWins(runs, 400, standard, fistClass, [] { return AnyStage(45); }), runs);
}

TEST_F(FinaleTest, TheHoundWantsArmourInFront) {
    const int runs = 4;
    // Beasts that drink from every bite tear through frail mages, and break on a demon knight's plate.
    EXPECT_EQ(LateWins(runs, 340, standard, 104, [] { return Challenge(44); }), runs);
    EXPECT_EQ(LateWins(runs, 340, standard, 105, [] { return Challenge(44); }), runs);
    EXPECT_LT(LateWins(runs, 340, withMages, 103, [] { return Challenge(44); }), runs / 2);
}

TEST_F(FinaleTest, ThePriestessAtTheGateRaisesTheFallenGuards) {
    LateArmy(270, standard);
    std::set<const BattleRole*> fallen;
    int raised = 0;
    Watch(Challenge(42), 60, [&](float) {
        for (const BattleRole* unit : battle->GetUnActiveRoles(Camp::敌方)) fallen.insert(unit);
        for (const BattleRole* unit : battle->GetActiveRoles(Camp::敌方))
            if (fallen.erase(unit) > 0) ++raised;
    });
    EXPECT_GT(raised, 0);
}

TEST_F(FinaleTest, TheDemonKingCallsGuardsStunsAllAroundAndShieldsHimself) {
    LateArmy(400, standard);
    bool shielded = false;
    bool stunned = false;
    int mostGuards = 0;
    float guardsLeftAt = 0;
    Watch(Challenge(demonKing), 60, [&](float seconds) {
        const BattleRole* king = nullptr;
        int guards = 0;
        for (const BattleRole* unit : battle->Units(Camp::敌方)) {
            if (unit->RoleId() == 110) king = unit;
            if (unit->RoleId() == demon && unit->callInfo && !unit->IsDead()) ++guards;
        }

        if (king) shielded |= king->HasMomian();
        for (const BattleRole* unit : battle->Units(Camp::我方)) stunned |= unit->GetBuffValue(BuffType::晕眩) > 0;
        if (guards > 0) guardsLeftAt = seconds;
        mostGuards = std::max(mostGuards, guards);
    });
    // Three guards at a time, called every 30 seconds for 15: the first have gone before the second come.
    EXPECT_EQ(mostGuards, 3);
    EXPECT_GT(guardsLeftAt, 30);
    EXPECT_TRUE(stunned) << "魔王震怒";
    EXPECT_TRUE(shielded) << "深渊壁垒";
}

TEST_F(FinaleTest, EveryDeathOnTheFieldFeedsTheBrokenHornedGeneral) {
    // Against him, and with him: the general of the table's fight, and the one the player recruits.
    LateArmy(300, Join({standard, {brokenHorn}}));
    std::map<Camp, bool> fed;
    Watch(Challenge(43), 30, [&](float) {
        const bool someoneFell = std::ranges::any_of(battle->Units(Camp::我方), &BattleRole::IsDead) ||
                                 std::ranges::any_of(battle->Units(Camp::敌方), &BattleRole::IsDead);
        if (!someoneFell) return;
        for (const Camp camp : {Camp::我方, Camp::敌方})
            for (const BattleRole* unit : battle->Units(camp))
                if (unit->RoleId() == brokenHorn && !unit->IsDead())
                    fed[camp] |= unit->GetBuffValue(BuffType::增加攻击力百分比) == 15 &&
                                 unit->GetBuffValue(BuffType::增加防御力百分比) == 15;
    });
    EXPECT_TRUE(fed[Camp::敌方]);
    EXPECT_TRUE(fed[Camp::我方]);
}

TEST_F(FinaleTest, TheBloodMoonDoublesHowLongTheBeastsDrink) {
    // The howl gives the pack 6 seconds of life steal; on a beast under the blood moon it lasts twice that.
    LateArmy(300, standard);
    std::map<const BattleRole*, float> since;
    std::vector<float> lasted;
    Watch(Challenge(44), 40, [&](float seconds) {
        for (const BattleRole* unit : battle->Units(Camp::敌方)) {
            if (unit->RoleId() == 109 || unit->IsDead()) continue;
            const bool drinks = unit->GetBuffValue(BuffType::吸血) == 40;
            if (drinks && !since.contains(unit)) since[unit] = seconds;
            if (!drinks && since.contains(unit) && since[unit] > 0) {
                lasted.push_back(seconds - since[unit]);
                since[unit] = -1;
            }
        }
    });
    ASSERT_FALSE(lasted.empty());
    for (const float seconds : lasted) EXPECT_NEAR(seconds, 12, 0.2f);
}

TEST_F(FinaleTest, TheDemonsOwnPowerIsOpenToTheHeroOnlyLate) {
    ASSERT_TRUE(Contains(Races().raceTypes, RaceType::魔族));
    const RaceData& demons = Races().RaceData(RaceType::魔族);
    EXPECT_EQ(demons.defaultRoleId, 102);
    EXPECT_EQ(demons.hunshiCount, 3000);
    ASSERT_FALSE(demons.itemContainers.empty());
    // Its price drops only behind the castle's gate, the gate itself paying some at every storming.
    const CityData& castleRow = Cities().cityDatas[castle];
    for (const ItemContainer& price : demons.itemContainers) {
        std::vector<std::string> sources;
        for (const auto& [id, place] : Cities().tansuoDatas)
            if (place.cailiaoRate > 0 && Contains(place.materialIds, price.itemId)) {
                EXPECT_TRUE(Contains(castleRow.tansuoIds, id)) << place.tansuoName << " drops item " << price.itemId;
                sources.push_back(place.tansuoName);
            }
        for (const auto& [id, challenge] : Cities().challengeDatas)
            for (const BattleRewardItemData& reward : challenge.battleData.battleRewardItemDatas)
                if (reward.itemId == price.itemId) {
                    EXPECT_TRUE(Contains(castleRow.challengeIds, id))
                        << challenge.challengeName << " gives item " << price.itemId;
                    sources.push_back(challenge.challengeName);
                }
        EXPECT_THAT(sources, Not(IsEmpty())) << "item " << price.itemId;
    }
    EXPECT_NE(Cities().challengeDatas[42].refreshTime, 0);

    // A demon is offered the demon certificates, and a 勇者 none of them.
    const auto offered = [] {
        std::vector<int> ids;
        for (const ItemCollection& entry : Game().TransferItems()) ids.push_back(entry.itemId);
        return ids;
    };
    for (const int itemId : {40102, 40103, 40104, 40105}) Game().AddItem(itemId, 1);
    EXPECT_THAT(offered(), IsEmpty());
    Game().Transfer(demons.defaultRoleId);
    EXPECT_THAT(offered(), ElementsAre(40102, 40103, 40104, 40105));
}

TEST_F(FinaleTest, EachDemonClassFightsInItsOwnWay) {
    std::set<std::tuple<AtkType, DefType, bool>> ways;
    std::set<std::vector<SkillType>> kits;
    for (const int roleId : {22, 102, 103, 104, 105}) {
        const RoleData& role = Roles().roleDatas[roleId];
        EXPECT_TRUE(ways.insert({role.atkType, role.defType, role.throwId > 0}).second) << role.roleName;
        if (roleId == 22) continue;
        EXPECT_EQ(role.raceType, RaceType::魔族) << role.roleName;
        EXPECT_TRUE(role.isHero) << role.roleName;
        EXPECT_EQ(Items().TransferRoleId(40000 + roleId), roleId) << role.roleName;
        // Two or three skills that play differently become the hero's to choose from.
        std::vector<SkillType> kit;
        for (const int skillId : role.skills) kit.push_back(Skills().GetSkillType(skillId));
        EXPECT_THAT(kit.size(), testing::AllOf(testing::Ge(2u), testing::Le(3u))) << role.roleName;
        EXPECT_GE(std::set(kit.begin(), kit.end()).size(), 2u) << role.roleName;
        kits.insert(kit);
    }
    EXPECT_EQ(kits.size(), 4u);
}

TEST_F(FinaleTest, TheCastlesGearIsOfTheTopGradesAndOnlyTradesBuyIt) {
    constexpr PassiveType plain[] = {PassiveType::增加力量,     PassiveType::增加敏捷,     PassiveType::增加智力,
                                     PassiveType::增加血量,     PassiveType::增加攻击力,   PassiveType::增加防御力,
                                     PassiveType::增加移动速度, PassiveType::增加攻击速度, PassiveType::闪避,
                                     PassiveType::命中,         PassiveType::暴击,         PassiveType::吸血};
    int pieces = 0;
    for (const auto& [itemId, item] : Items().itemDatas) {
        if (itemId < 10200 || itemId > 10249) continue;
        ++pieces;
        ASSERT_TRUE(Items().IsEquip(itemId)) << item.itemName;
        EXPECT_THAT(item.itemValue, testing::AnyOf(7, 8)) << item.itemName;
        EXPECT_TRUE(item.isDuihuan) << item.itemName;
        ASSERT_FALSE(item.fixPassives.empty()) << item.itemName;
        for (const EquipFixPassive& fixed : item.fixPassives)
            EXPECT_TRUE(Contains(plain, fixed.passiveType)) << item.itemName;
        // One trade buys it, for a material that the castle, the hound, the king or the abyss gives.
        std::vector<const DuihuanData*> trades;
        for (const auto& [id, trade] : Duihuan().DuihuanDatas())
            if (trade.duihuanItemId == itemId) trades.push_back(&trade);
        ASSERT_EQ(trades.size(), 1u) << item.itemName;
        EXPECT_THAT(trades.front()->needItemId, testing::AllOf(testing::Ge(70), testing::Le(79))) << item.itemName;
    }
    EXPECT_EQ(pieces, 15);
    // No shop and no drop hands out what only a trade buys, whatever the shop's level.
    Game().shopLevel = 10;
    for (int draw = 0; draw < 500; ++draw) EXPECT_LT(Items().ShopLevelToItemId(), 10200);
}

TEST_F(FinaleTest, AHigherMilestonePaysAtLeastAsMuch) {
    // Within each kind of achievement (and each resource), from the lowest threshold to the highest.
    std::map<std::pair<AchieveType, int>, std::map<int, int>> ladders;
    for (const auto& [id, data] : Achieves().achieveDatas) {
        if (data.count <= 0) continue;
        const auto* resource = std::get_if<ResourceType>(&data.achieveData);
        const int which = resource ? static_cast<int>(Index(*resource)) : 0;
        if (data.achieveType == AchieveType::部队等级 || data.achieveType == AchieveType::玩家等级) continue;
        ladders[{data.achieveType, which}][data.count] =
            std::max(ladders[{data.achieveType, which}][data.count], data.hunshi);
    }
    for (const auto& [kind, ladder] : ladders) {
        int paid = 0;
        for (const auto& [count, hunshi] : ladder) {
            EXPECT_GE(hunshi, paid) << "kind " << Index(kind.first) << " " << kind.second << " at " << count;
            paid = hunshi;
        }
    }
    // The whole game's counts have their milestones, the castle's places theirs.
    for (const AchieveType kind :
         {AchieveType::技能数量, AchieveType::转生次数, AchieveType::转职次数, AchieveType::强化次数,
          AchieveType::镶嵌次数, AchieveType::强化等级, AchieveType::挑战次数, AchieveType::探索次数,
          AchieveType::击杀人数, AchieveType::游戏时间})
        EXPECT_GE(Achieves().Achieves().contains(kind) ? Achieves().Achieves().at(kind).size() : 0, 2u)
            << "kind " << Index(kind);
    for (const int id : {42, 43, 44, 45}) {
        EXPECT_TRUE(Achieves().achieveDatas.Contains(1100 + id)) << "challenge " << id;
        EXPECT_TRUE(Achieves().achieveDatas.Contains(1300 + id)) << "exploration " << id;
    }
}

}  // namespace
}  // namespace kelvarin
