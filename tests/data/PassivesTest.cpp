/*
 * Pins down how passives merge, how they are gathered from skills and equipment for a fight, and
 * how passives, buffs and halos are worded for the player. Merging works on a map keyed by kind,
 * so two sources of one kind end in a single entry. Random results are drawn many times and
 * compared with the full set of possible outcomes.
 */
#include <cmath>
#include <map>
#include <set>

#include "data/roles/RoleManager.h"
#include "data/skills/BuffManager.h"
#include "data/skills/HaloManager.h"
#include "data/skills/PassiveManager.h"
#include "support/RulesTest.h"

namespace kelvarin {
namespace {

using PassivesTest = RulesTest;
using enum PassiveType;

TEST_F(PassivesTest, EachKindMergesInItsOwnWay) {
    // Kind 14 adds the values, and 73 adds them but keeps the first rate: 20/1 and 30/1 give 20/2.
    // Kind 53 takes rate and value together from the entry with the greater value, so 50/20
    // replaces 30/10, but on a tie with 30/20 the first stays. The order of the two entries
    // therefore matters.
    const struct {
        int type;
        std::pair<int, int> first, second, merged;  // rate and value
    } cases[] = {
        {14, {0, 10}, {0, 15}, {0, 25}},    {73, {20, 1}, {30, 1}, {20, 2}}, {62, {0, 80}, {0, 50}, {0, 50}},
        {61, {0, 10}, {0, 30}, {0, 30}},    {96, {0, 30}, {0, 10}, {0, 30}}, {53, {30, 10}, {50, 20}, {50, 20}},
        {53, {30, 20}, {50, 20}, {30, 20}}, {79, {0, 30}, {0, 10}, {0, 30}}, {110, {1, 30}, {2, 10}, {2, 10}},
    };
    for (const auto& c : cases) {
        BattlePassives passives;
        for (const auto& [rate, value] : {c.first, c.second})
            Roles().MargePassive(passives, {PassiveType{c.type}, rate, value});
        const Passive& entry = passives.at(PassiveType{c.type});
        EXPECT_EQ(std::pair(entry.rate, entry.value), c.merged) << c.type;
    }
}

TEST_F(PassivesTest, AnEnemyHasItsSkillsPassivesAndItsHit) {
    // The second argument is the hit, which becomes the value of 命中. With 0 no entry is made, as
    // role 5 shows below. Trigger and add-buff passives are missing from these keys because they
    // are fetched by calls of their own.
    const BattlePassives passives = Roles().GetBattlePassives(6, 7);
    EXPECT_THAT(KeysOf(passives), ElementsAre(射程增加, 暴击, 阵亡单位自身增加Buff, 分裂箭, 命中));
    EXPECT_EQ(passives.at(暴击).value, 25);
    EXPECT_EQ(passives.at(命中).value, 7);
    EXPECT_THAT(Roles().GetBattlePassives(5, 0), IsEmpty());
    EXPECT_EQ(Roles().GetTriggerSkillPassives(6).size(), 1u);
    EXPECT_EQ(Roles().GetAddBuffPassive(6).size(), 1u);
}

TEST_F(PassivesTest, EquipmentGrantsAndUpgradesSkillsAndAGrantedOneCountsOnce) {
    PlayerRole& hero = *Game().player;
    Game().AddAllSkill(2);
    hero.shipin1 = Piece(Items().CreateEquipItem(10005, ItemLevel::普通));
    hero.wuqi = Piece({.itemId = 10001,
                       .fixedPassives = {{暴击, 0, 5}, {升级技能, 0, 7, 3}},
                       .passives = {{附加BUFF, 12}, {触发技能, 5, 0, 2}},
                       .qianghuaLevel = 10});
    // The list is worked out once and handed to the three gatherings below, so they agree on which
    // skills the hero has.
    const std::vector<int> skills = Roles().GetAllSkills(hero);
    EXPECT_THAT(skills, ElementsAre(2, 102, 4));

    // The weapon's strengthened 5 and the granted skill's 15, as in the attributes: the skill counts from the list
    // alone, not from the ring again. The second round shows that merging has changed no table.
    for (int fight = 0; fight < 2; ++fight) {
        const BattlePassives passives = Roles().GetBattlePassives(hero, skills);
        EXPECT_EQ(passives.at(暴击).value, 10 + 15);
        EXPECT_EQ(passives.at(阵亡单位自身增加Buff).buffDatas.size(), 1u);
    }
    const auto hasRate = [](int rate) { return testing::Field(&Passive::rate, rate); };
    // Both add-buff entries survive side by side, with the weapon's 12 first. The weapon's trigger
    // with rate 5 does not show up below, where a single one with rate 30 is left.
    EXPECT_THAT(Roles().GetAddBuffPassive(hero, skills), ElementsAre(hasRate(12), hasRate(25)));
    EXPECT_THAT(Roles().GetTriggerSkillPassives(hero, skills), ElementsAre(hasRate(30)));
}

TEST_F(PassivesTest, AShapeshifterFightsAsAnyHuman) {
    EXPECT_THAT(KeysOf(Shares([] { return Roles().BattleRoleId(Role{30}); }, 200)), ElementsAre(5, 7, 22, 23));
    EXPECT_THAT(KeysOf(Shares([] { return Roles().BattleRoleId(Role{24}); }, 200)), ElementsAre(24));
}

TEST_F(PassivesTest, EveryKindHasAText) {
    for (int type = 0; type < 112; ++type) {
        // Rate, value, skill, buff and shot are all filled in, so that no kind lacks the data its
        // text needs. A "{" in the result would be a placeholder left unfilled, and green would be
        // a bonus although the level is 0.
        const Passive passive{PassiveType{type}, 30, 2, 1, {{BuffType::晕眩, 1, 1}}, BallisticData{40, 3, 80, 0}};
        EXPECT_THAT(Passives().PassiveText(passive, 0),
                    testing::Not(testing::AnyOf("", HasSubstr("{"), HasSubstr("green"))))
            << type;
    }
}

TEST_F(PassivesTest, ATextShowsItsNumbersAndWhatStrengtheningAdds) {
    const BallisticData shot{40, 2, 80, 0};
    const std::vector<BuffData> buffs{{BuffType::晕眩, 1, 1.5f}, {BuffType::中毒, 12, 2}};
    // 暴击 10 gains 3 at level 3 but no more than 20 at level 99, and 暴击 3 shows no bonus at level 3
    // because the gain stays below 1. Extra targets come one for five levels: 1 at level 5, 2 at
    // 10, 4 at 20. The value of 自动攻击 is in tenths of a second, so 30 reads as 3.0.
    const struct {
        Passive passive;
        int level;
        std::string text;
    } cases[] = {
        {{暴击, 0, 10}, 3, "暴击 + 10% <color=green>(+ 3)</color>"},
        {{暴击, 0, 10}, 99, "暴击 + 10% <color=green>(+ 20)</color>"},
        {{暴击, 0, 3}, 3, "暴击 + 3%"},
        {{生命值低于指定值增加暴击, 30, 8}, 0, "生命低于30%时暴击增加8%"},
        {{提高体魄属性百分比, 0, 10}, 20, "体魄提高10% <color=green>(+ 10)</color>"},
        {{神圣攻击, 0, 1}, 20, "攻击改为神圣攻击"},
        {{分裂攻击, 0, 10, 0, {}, shot}, 10, "分裂攻击(远程)：2人(40%概率)(80%伤害) <color=green>(+ 2人)</color>"},
        {{自动攻击, 0, 30, 0, {}, shot}, 1, "每隔3.0秒，自动攻击2个目标"},
        {{自动攻击, 0, 30, 0, {}, shot},
         20,
         "每隔3.0<color=green>(- 1.5)</color>秒，自动攻击2<color=green>(+ 4)</color>个目标"},
        {{自动治疗, 0, 25, 0, {}, shot}, 5, "每隔2.5秒，自动治疗2<color=green>(+ 1)</color>个受伤目标"},
        {{升级技能, 0, 1, 4}, 20, "<color=#A62A2A>斩击</color> 升级为 <color=#6420AA>召唤</color>"},
        {{触发技能, 15, 0, 2}, 0, "15%的几率触发技能 <color=#A62A2A>治疗</color>"},
        {{附加BUFF, 15, 0, 0, buffs}, 0, "15%概率使目标晕眩1.5秒,每秒生命减少12,持续2.0秒"},
        {{阵亡单位自身增加Buff, 0, 0, 0, buffs}, 0, "每阵亡一个单位,自身晕眩1.5秒,每秒生命减少12,持续2.0秒"},
        {{释放弹道, 0, 300, 0, {}, shot}, 0, "攻击敌人时,40%的概率对300码范围内的2个单位造成80%的伤害"},
        {{释放弹道, 0, 300}, 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Passives().PassiveText(c.passive, c.level), c.text);
}

TEST_F(PassivesTest, AWeaponsDebuffIsOneOfTwelveWithinItsBounds) {
    const std::map<BuffType, IntRange> bounds{
        {BuffType::减少攻击力, {20, 50}},
        {BuffType::减少防御力, {5, 20}},
        {BuffType::减少攻速, {10, 20}},
        {BuffType::减少移速, {10, 20}},
        {BuffType::减少攻击力百分比, {10, 20}},
        {BuffType::减少防御力百分比, {10, 20}},
        {BuffType::减少攻击范围, {20, 50}},
        {BuffType::中毒, {10, 30}},
        {BuffType::晕眩, {1, 1}},
        {BuffType::定身, {1, 1}},
        {BuffType::失血, {10, 30}},
        {BuffType::重伤, {30, 50}},
    };
    std::map<BuffType, int> seen;
    std::set<int> tenths;
    for (int i = 0; i < 3000; ++i) {
        const BuffData debuff = Buffs().CreateRandomDeBuff();
        // An unlisted type has to end the test here, because bounds.at below would throw for it.
        ASSERT_TRUE(bounds.contains(debuff.buffType)) << static_cast<int>(debuff.buffType);
        EXPECT_TRUE(Buffs().IsDebuff(debuff.buffType));
        const IntRange& bound = bounds.at(debuff.buffType);
        EXPECT_GE(debuff.value, bound.min);
        EXPECT_LE(debuff.value, bound.max);
        ++seen[debuff.buffType];
        // Rounded rather than cut off, since a float such as 1.1 times 10 may land just under 11.
        // The set is sorted, so the check after the loop proves that both ends, 1.0 and 2.0
        // seconds, are reached.
        tenths.insert(static_cast<int>(std::lround(debuff.duration * 10)));
        EXPECT_FLOAT_EQ(debuff.duration * 10, std::round(debuff.duration * 10));
    }
    EXPECT_EQ(seen.size(), bounds.size());
    EXPECT_THAT(tenths, ElementsAre(10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20));
}

TEST_F(PassivesTest, TheTwoDebuffRulesDiffer) {
    // One overload judges the type alone, the other the type together with the sign of its value.
    // Type 6 is a debuff for the first but for neither sign in the second, types 0 to 5 count only
    // with a negative value, and 17 and 18 count in every column. The two cannot stand in for each
    // other.
    std::vector<int> byType, refusedAbove0, refusedBelow0;
    for (int type = -1; type <= 22; ++type) {
        if (Buffs().IsDebuff(BuffType{type})) byType.push_back(type);
        if (Buffs().IsDebuff(BuffData{BuffType{type}, 10})) refusedAbove0.push_back(type);
        if (Buffs().IsDebuff(BuffData{BuffType{type}, -10})) refusedBelow0.push_back(type);
    }
    EXPECT_THAT(byType, ElementsAre(6, 7, 8, 9, 10, 11, 14, 16, 17, 18, 20, 21));
    EXPECT_THAT(refusedAbove0, ElementsAre(17, 18));
    EXPECT_THAT(refusedBelow0, ElementsAre(0, 1, 2, 3, 4, 5, 15, 17, 18));
}

TEST_F(PassivesTest, BuffsAndHalosHaveTheirTexts) {
    EXPECT_EQ(Buffs().BuffText(13, 150, 2.5f), "增加攻击范围1.50,持续2.5秒");
    EXPECT_EQ(Buffs().BuffText(21, 30, 2.25f), "生命恢复下降30%,持续2.3秒");
    for (const int type : {-1, 19, 22}) EXPECT_EQ(Buffs().BuffText(type, 1, 1), "无");

    EXPECT_EQ(Halos().HaloText({HaloType::生命恢复百分比, 2}), "每秒恢复生命2%");
    EXPECT_EQ(Halos().HaloText({HaloType::感染, 9}), "感染");
    EXPECT_EQ(Halos().HaloText({HaloType::无, 9}), "");
    EXPECT_EQ(Halos().HaloTargetText({.haloTarget = HaloTarget::指定单位, .roleIds = {5, 7}}), "剑士,游侠");
}

}  // namespace
}  // namespace kelvarin
