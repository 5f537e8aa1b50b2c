/*
 * Checks which skill and target a unit picks, mostly without letting the battle run by itself.
 * Units are placed by hand, Choose asks the battle for one decision, and the command left on the
 * unit is the result. A chosen revival also raises a flag for its whole side, which holds back the
 * other revivers until it lands or fails. Further tests cover how skills are made from their ids,
 * and run a caster's state machine to see when that flag comes down.
 */
#include <typeinfo>

#include "battle/BattleTest.h"
#include "battle/skills/Skill.h"
#include "data/skills/SkillManager.h"

namespace kelvarin {
namespace {

/// Each role of 11 to 16 and 23 has one skill of the same number; role 10 has none, 17 is a ghost and 18 immune to the
/// virus. The revival 23 is 13 with an effect, at whose action frame it lands.
class SkillChoiceTest : public BattleTest {
public:
    SkillChoiceTest() {
        // The fifth column decides the class: 0 DamageSkill, 1 RecoverSkill, 2 RebornSkill, 3
        // CallSkill, 5 BuffSkill and 7 ParasitismSkill. Skill 21, of kind 6, is a halo and gets no
        // object to cast.
        SetSkills(
            "11,斩,测试,图,0,3@50@0@0@0@300@500@0@0@,0\n"
            "12,疗,测试,图,1,100@5@50@0@300@500@0@0@,0\n"
            "13,活,测试,图,2,0@500@500@2@0@0,0\n"
            "14,振,测试,图,5,0@0@0@500@1@4$20$300,0\n"
            "15,旗,测试,图,5,0@0@300@500@0@4$20$300,0\n"
            "16,寄,测试,图,7,300@500,0\n"
            "19,疗,测试,图,1,875@0@0@0@300@500@0@0@,0\n"
            "20,召,测试,图,3,10#1@1500@800@0@0,0\n"
            "21,环,测试,图,6,300@0@0@0@红旗@0@0$5@@0,0\n"
            "23,魂,测试,图,2,4@500@500@2@0@0,0\n" +
            PassiveSkill(901, "77#1#0#0##") + "\n" + PassiveSkill(902, "60#1#0#0##"));
        // Half of the attack of 81 is 40.5 and counts as 40 in the heal that the healer test works
        // out.
        std::vector<UnitRow> rows{{.roleId = 10}, {.roleId = 12, .atk = 81, .skills = "12"}};
        for (const int id : {11, 13, 14, 15, 16, 19, 23}) rows.push_back({.roleId = id, .skills = std::to_string(id)});
        rows.push_back({.roleId = 17, .skills = "901"});
        rows.push_back({.roleId = 18, .skills = "902"});
        SetRoles(rows);
        Begin();
    }

    BattleRole& At(int roleId, Camp camp, Vec2 position, int level = 1) {
        BattleRole& role = Spawn(roleId, camp, position, level);
        // The long stun keeps the unit from acting when frames run. It does not stand in the way
        // of Choose, which asks for the decision directly.
        role.AddBuff({BuffType::晕眩, 1, 1000});
        return role;
    }

    /// The target of the command that the choice gives, or null; `chosen` says whether there was one.
    BattleRole* Choose(BattleRole& role, bool* chosen = nullptr) {
        Measure();
        // The old command is not cleared here first. Usually the look replaces or empties it, but
        // while a revival is under way it stays as it was.
        battle->FindRoleSkill(role);
        if (chosen) *chosen = role.SkillCommand().has_value();
        // Null can mean no command or a command without a target; `chosen` tells the two apart.
        return role.SkillCommand() ? role.SkillCommand()->targetRole.Get() : nullptr;
    }
};

TEST_F(SkillChoiceTest, EachCastableKindMakesAFreshSkillOfItsOwn) {
    const struct {
        int skillId;
        const std::type_info& kind;
    } cases[] = {{11, typeid(DamageSkill)}, {12, typeid(RecoverSkill)}, {13, typeid(RebornSkill)},
                 {20, typeid(CallSkill)},   {14, typeid(BuffSkill)},    {16, typeid(ParasitismSkill)}};
    for (const auto& c : cases) {
        const std::unique_ptr<Skill> skill = CreateAbleReleaseSkill(c.skillId);
        ASSERT_NE(skill, nullptr) << c.skillId;
        // typeid on a reference to the polymorphic base names the class that was really made; on
        // the pointer it would name only the pointer's type.
        const Skill& made = *skill;
        EXPECT_EQ(typeid(made), c.kind) << c.skillId;
        EXPECT_EQ(std::pair(skill->skillId, skill->currentCd), std::pair(c.skillId, 0.0f));
        // The first skill is still held, so two different pointers mean two objects, each with a
        // cooldown of its own.
        EXPECT_NE(CreateAbleReleaseSkill(c.skillId), skill);
    }
    // A passive or a halo is never cast, and casting one by its id does nothing.
    EXPECT_EQ(CreateAbleReleaseSkill(901), nullptr);
    EXPECT_EQ(CreateAbleReleaseSkill(21), nullptr);
    BattleRole& caster = At(11, Camp::我方, {0, 0});
    BattleRole& enemy = At(10, Camp::敌方, {1, 0});
    const int hp = enemy.hp;
    RealeaseSkill(901, caster, &enemy, false);
    RealeaseSkill(21, caster, &enemy, false);
    EXPECT_EQ(enemy.hp, hp);
}

TEST_F(SkillChoiceTest, AHealerLooksForTheWounded) {
    // 0.8 x (100 + 10 x 5 + 40) = 152 is the heal that it expects to give.
    BattleRole& healer = At(12, Camp::我方, {1, 1}, 10);
    At(10, Camp::敌方, {1, 9});
    BattleRole& ally = At(10, Camp::我方, {2, 1});
    const struct {
        int hp;
        bool wounded;
    } cases[] = {{900, false}, {800, true}, {1000, false}};
    // Of 1000 health, 900 lacks 100, less than the 152 on offer, so the heal would be partly
    // wasted. At 800 the missing 200 can take all of it.
    for (const auto& c : cases) {
        ally.SetHp(c.hp);
        EXPECT_EQ(Choose(healer) == &ally, c.wounded) << c.hp;
    }

    // With 700 to give, only one that is below 40 % counts.
    BattleRole& big = At(19, Camp::我方, {1, 2});
    // The missing 610 and 600 are both less than 700, so it is the share of health that decides,
    // and exactly 40 % is no longer below it.
    for (const auto& [hp, wounded] : {std::pair{390, true}, {400, false}}) {
        ally.SetHp(hp);
        EXPECT_EQ(Choose(big) == &ally, wounded) << hp;
    }
}

TEST_F(SkillChoiceTest, ARevivalWaitsForEnoughFallenAndBlocksItsSide) {
    At(10, Camp::敌方, {1, 9});
    BattleRole& reviver = At(13, Camp::我方, {1, 1});
    BattleRole& second = At(13, Camp::我方, {2, 1});
    BattleRole& fallen = At(10, Camp::我方, {1, 2});
    // Marks the unit as fallen directly, without playing its death. One fallen is not enough for
    // skill 13, two are.
    fallen.fsm->isDie = true;
    bool chosen = true;
    Choose(reviver, &chosen);
    EXPECT_FALSE(chosen);
    EXPECT_FALSE(battle->IsReborning(Camp::我方));

    At(10, Camp::我方, {2, 2}).fsm->isDie = true;
    Choose(reviver, &chosen);
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(battle->IsReborning(Camp::我方));

    // While the flag is up, another reviver keeps whatever it had.
    second.SetSkillCommand(SkillCommand{second.skills.front().get(), &second, &fallen});
    Choose(second, &chosen);
    EXPECT_EQ(second.SkillCommand()->targetRole, &fallen);
}

TEST_F(SkillChoiceTest, OnlyTheRevivalThatIsDrawnHoldsItsSideBack) {
    At(10, Camp::敌方, {1, 3});
    BattleRole& reviver = At(13, Camp::我方, {1, 1});
    // The reviver now owns a blow and a revival, and both can be used at the start of each look.
    reviver.skills.insert(reviver.skills.begin(), CreateAbleReleaseSkill(11));
    for (const Vec2 at : {Vec2{1, 2}, Vec2{2, 2}}) At(10, Camp::我方, at).fsm->isDie = true;
    const auto revives = [&] { return reviver.SkillCommand() && reviver.SkillCommand()->skill->skillId == 13; };

    // The blow is drawn about half of the time; then nothing waits, and the next look may draw the revival.
    bool struck = false;
    bool revived = false;
    for (int i = 0; i < 100 && !(struck && revived); ++i) {
        Choose(reviver);
        // The flag must be up exactly when the revival was the one drawn, not merely because the
        // unit owns it.
        EXPECT_EQ(battle->IsReborning(Camp::我方), revives());
        (revives() ? revived : struck) = true;
        // Takes the flag down again; otherwise the next look would be held back by this one.
        battle->RebornAction(&reviver);
        reviver.SetSkillCommand({});
    }
    EXPECT_TRUE(struck && revived);
}

TEST_F(SkillChoiceTest, ARevivalThatWillNotLandHoldsItsSideBackNoLonger) {
    const struct {
        const char* what;
        // Also the number of the role that is spawned, as role and skill share it.
        int skillId;
        bool hasCast;
        bool falls;
        bool waits;
    } cases[] = {
        {"falls before it casts", 13, false, true, false},
        {"is stunned before it casts", 13, false, false, false},
        {"falls before its effect lands", 23, true, true, false},
        // Its effect plays on, and lands.
        {"is stunned after it has cast", 23, true, false, true},
    };
    for (const auto& c : cases) {
        Begin();
        At(10, Camp::敌方, {1, 9});
        // Spawned without the stun of At, since this one has to cast by itself.
        BattleRole& reviver = Spawn(c.skillId, Camp::我方, {1, 1});
        BattleRole& second = At(13, Camp::我方, {2, 1});
        for (const Vec2 at : {Vec2{1, 2}, Vec2{2, 2}}) At(10, Camp::我方, at).fsm->isDie = true;
        Choose(reviver);
        ASSERT_TRUE(reviver.SkillCommand()) << c.what;
        reviver.fsm->ChangeActionState(BattleStateType::Skill);
        const Skill& revival = *reviver.skills.front();
        // The cooldown starts with the cast, so a value above 0 shows that it has happened. Cases
        // that stop the reviver earlier run no frame, and 60 frames are the limit for the others.
        for (int frame = 0; c.hasCast && revival.currentCd == 0 && frame < 60; ++frame) Frames(1);
        ASSERT_EQ(revival.currentCd > 0, c.hasCast) << c.what;
        ASSERT_TRUE(battle->IsReborning(Camp::我方)) << c.what;

        // Only the reviver's own machine runs, so that no further choice comes between.
        if (c.falls) {
            reviver.SetHp(0);
        } else {
            reviver.AddBuff({BuffType::晕眩, 1, 1000});
        }
        reviver.fsm->UpdateAction();
        EXPECT_EQ(battle->IsReborning(Camp::我方), c.waits) << c.what;
        // The side's other reviver is drawn for the fallen unless the first one's effect is still to land.
        Choose(second);
        // The opposite of the flag: with the side free again, the same two fallen give the second
        // reviver a target.
        EXPECT_EQ(second.SkillCommand().has_value(), !c.waits) << c.what;
    }
}

TEST_F(SkillChoiceTest, BuffsGoToWhoeverLacksThemAndToTheHeroFirst) {
    At(10, Camp::敌方, {1, 9});
    BattleRole& self = At(14, Camp::我方, {1, 1});
    EXPECT_EQ(Choose(self), &self);
    // With its own buff on it, the unit has nobody left to give it to, so no command comes of the
    // look.
    self.AddSkillBuff(*Skills().As<BuffSkillData>(14));
    bool chosen = true;
    Choose(self, &chosen);
    EXPECT_FALSE(chosen);

    BattleRole& banner = At(15, Camp::我方, {3, 1});
    // Emptied before the actor is created, so that the hero brings no skills of its own into the
    // test.
    Game().player->skills.clear();
    Game().player->allSkills.clear();
    BattleRole& hero = battle->CreateActor(Game().player);
    hero.GetNode().position = {3, 2};
    // The banner has not been given the buff either, so it could serve as a target itself. Twenty
    // looks in a row make it unlikely that a pick by chance would pass.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Choose(banner), &hero);
}

TEST_F(SkillChoiceTest, HarmfulSkillsPassOverGhostsAndTheImmune) {
    BattleRole& striker = At(11, Camp::我方, {1, 1});
    BattleRole& parasite = At(16, Camp::我方, {2, 1});
    BattleRole& ghost = At(17, Camp::敌方, {1, 2});
    ghost.fsm->ChangeActionState(BattleStateType::Idle);
    BattleRole& immune = At(18, Camp::敌方, {2, 2});
    // One unit covers both refusals: this buff turns the striker away, and the passive of role 18
    // the parasite.
    immune.AddBuff({BuffType::魔法免疫, 1, 1000});
    bool chosen = true;
    Choose(striker, &chosen);
    EXPECT_FALSE(chosen) << "a ghost and a unit immune to magic";
    Choose(parasite, &chosen);
    EXPECT_FALSE(chosen) << "a ghost and a unit immune to the virus";

    // Stands farther off than the ghost and is still taken by both, so the refusals above came
    // from the targets and not from the casters or their reach.
    BattleRole& plain = At(10, Camp::敌方, {1, 3});
    EXPECT_EQ(Choose(striker), &plain);
    EXPECT_EQ(Choose(parasite), &plain);
}

TEST_F(SkillChoiceTest, NoNewCastWhileCastingHeldOrAZombie) {
    At(10, Camp::敌方, {1, 2});
    BattleRole& striker = At(11, Camp::我方, {1, 1});
    // Empties the command and looks again; true means that the look gave none.
    const auto cleared = [&] {
        striker.SetSkillCommand({});
        bool chosen = false;
        Choose(striker, &chosen);
        return !chosen;
    };
    // Shows first that the striker does find a target. Each hindrance below is then tried alone,
    // with the one before it lifted.
    EXPECT_FALSE(cleared());
    striker.isAlive = false;
    EXPECT_TRUE(cleared());
    striker.isAlive = true;
    battle->BattlePause();
    EXPECT_TRUE(cleared());
    battle->BattlePauseRemove();
    striker.skills.front()->currentCd = 1;
    EXPECT_TRUE(cleared()) << "a skill that is cooling down";
}

}  // namespace
}  // namespace kelvarin
