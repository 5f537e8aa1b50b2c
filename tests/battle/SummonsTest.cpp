/*
 * Puts a stunned caster and a stunned enemy on the field, casts the calling and raising skills by
 * hand and steps frames to see who is there afterwards. The tests start from the fixture's two
 * units, so ids, bars and graves can be counted from a known beginning. Battle time passes only in
 * Frames, which makes each expectation depend on the number of frames stepped before it.
 */
#include "battle/BattleTest.h"
#include "battle/screen/BloodItem.h"
#include "battle/throws/Throw.h"
#include "engine/world/SpriteRenderer.h"

namespace kelvarin {
namespace {

/// Skill 1 calls three of role 7 for eight seconds, skill 2 the same anew each time; skill 3 raises two of the other
/// side's fallen for good.
class SummonsTest : public BattleTest {
public:
    SummonsTest() {
        SetSkills(
            "1,唤,测试,图,3,7#3@100@800@0@0,0\n"
            "2,唤,测试,图,3,7#2@100@800@1@0,0\n"
            "3,活,测试,图,2,0@900@100@2@0@1,0");
        SetRoles({{.roleId = 5}, {.roleId = 6}, {.roleId = 7}});
        Begin();
        caster = &Spawn(5, Camp::我方, {2, 2});
        enemy = &Spawn(6, Camp::敌方, {2, 9});
        // The stun lasts far longer than a test runs, so neither unit walks or strikes, and what
        // changes comes from the calls alone.
        for (BattleRole* role : {caster, enemy}) role->AddBuff({BuffType::晕眩, 1, 1000});
    }

    std::vector<BattleRole*> Summons() const {
        std::vector<BattleRole*> summons;
        // The caster stands on the same side but has no call info, which keeps it out of the list.
        for (BattleRole* role : battle->Units(Camp::我方))
            if (role->callInfo) summons.push_back(role);
        return summons;
    }

    BattleRole* caster = nullptr;
    BattleRole* enemy = nullptr;
};

TEST_F(SummonsTest, SummonsComeOneAFrameNearTheirCaster) {
    battle->Call(*caster, 1);
    // The first summon arrives inside Call itself and the others follow in later frames. Three
    // frames are one more than the rest need, so a fourth summon would be noticed.
    EXPECT_EQ(Summons().size(), 1u);
    Frames(1);
    EXPECT_EQ(Summons().size(), 2u);
    Frames(2);
    ASSERT_EQ(Summons().size(), 3u);
    // The fixture's two units come first, so the summons carry 2, 3 and 4 in list order.
    int id = 2;
    for (const BattleRole* summon : Summons()) {
        EXPECT_EQ(summon->id, id++);
        EXPECT_LE(std::abs(summon->Position().x - 2), 1);
        EXPECT_LE(std::abs(summon->Position().y - 2), 1);
        EXPECT_EQ(summon->callInfo->callRole, caster);
    }
}

TEST_F(SummonsTest, ACallThatRefreshesSendsTheLastOnesAway) {
    battle->Call(*caster, 1);
    battle->Call(*caster, 2);
    Frames(4);
    const std::vector<BattleRole*> first = Summons();
    // Three from skill 1 and two from skill 2.
    ASSERT_EQ(first.size(), 5u);
    battle->Call(*caster, 2);
    Frames(6);
    int ofSkill1 = 0;
    for (const BattleRole* summon : Summons()) ofSkill1 += summon->callInfo->skillId == 1 ? 1 : 0;
    // The second cast of skill 2 replaces its own earlier pair and must leave the three of skill 1
    // alone, so the total stays at 3 + 2.
    EXPECT_EQ(ofSkill1, 3);
    EXPECT_EQ(Summons().size(), 5u);
}

TEST_F(SummonsTest, ASummonVanishesWhenItsTimeIsUpAndLeavesNoGrave) {
    battle->Call(*caster, 1);
    Frames(3);
    // Eight seconds at sixty frames each, and five frames to spare.
    Frames(8 * 60 + 5);
    EXPECT_TRUE(Summons().empty());
    // Only the caster and the enemy still have a bar; those of the summons went with them.
    EXPECT_EQ(battle->BattleCanvasCtrl().Blood().BarCount(), 2u);
    EXPECT_TRUE(battle->At("Grave").Children().empty());
}

TEST_F(SummonsTest, AnEnemyRevivalTakesTheFallenOver) {
    BattleRole& fallen = Spawn(7, Camp::我方, {3, 2});
    fallen.SetHp(0);
    Frames(2);
    ASSERT_TRUE(fallen.IsDead());
    ASSERT_EQ(battle->At("Grave").Children().size(), 1u);
    Node& grave = *battle->At("Grave").Children().front();
    EXPECT_TRUE(grave.IsActive());

    // The enemy raises the other side's fallen.
    RealeaseSkill(3, *enemy, nullptr, false);
    Frames(1);
    EXPECT_FALSE(fallen.IsDead());
    EXPECT_EQ(fallen.camp, Camp::敌方);
    EXPECT_EQ(fallen.hp, fallen.maxHp);
    EXPECT_FALSE(grave.IsActive());
    // The unit changes sides, so exactly one active bar may point at it: two would mean that the
    // bar from before its death is still shown.
    int bars = 0;
    battle->BattleCanvasCtrl().Blood().GetNode().Visit([&](Node& node) {
        if (auto* bar = node.GetComponent<BloodItem>(); bar && node.IsActive() && bar->GetBattleRole() == &fallen)
            ++bars;
    });
    EXPECT_EQ(bars, 1);
}

TEST_F(SummonsTest, ChainedSummonsRaiseIdsButNotTheTable) {
    for (int round = 0; round < 60; ++round) {
        battle->Call(*caster, 2);
        Frames(3);
    }
    // Sixty casts of two summons hand out about 120 ids, while the table must grow only with the
    // units present at one time.
    EXPECT_GT(battle->roleIndex, 100);
    // The caster, the enemy and at most two summons, padded to a row of four.
    EXPECT_LE(battle->DistanceCount(), 4u * 4u);
}

TEST_F(SummonsTest, GravesAreUsedAgain) {
    // Each round the caster raises the dead enemy for its own side, which frees the grave, so ten
    // deaths one after another need a single node.
    for (int round = 0; round < 10; ++round) {
        BattleRole& unit = Spawn(7, Camp::敌方, {4, 3.2f});
        unit.AddBuff({BuffType::晕眩, 1, 1000});
        unit.SetHp(0);
        Frames(2);
        RealeaseSkill(3, *caster, nullptr, false);
        Frames(2);
    }
    EXPECT_EQ(battle->At("Grave").Children().size(), 1u);
    BattleRole& last = *battle->Units(Camp::我方).back();
    last.SetHp(0);
    Frames(2);
    const auto& grave = battle->At("Grave").Children().front()->Get<SpriteRenderer>();
    // The unit fell at height 3.2, which takes 320 off 5000. A grave further down therefore gets a
    // higher order and is drawn in front.
    EXPECT_EQ(grave.order, 5000 - 320);
}

}  // namespace
}  // namespace kelvarin
