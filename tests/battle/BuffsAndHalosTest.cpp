/*
 * Checks what each buff and halo does to a unit, how several of them combine, and how long they
 * last. Tables of cases pair an effect with a small reading function and the values expected
 * without and with it. Buffs are added straight to the unit, while halos are either added by hand
 * or spread by an emitter whose skill row names them. A frame clears the halos and gives them out
 * anew, so a test that adds one by hand reads it before any frame runs.
 */
#include "battle/BattleTest.h"

namespace kelvarin {
namespace {

/// One unit of role 5 with attack 100, defence 100 and reach 1, and an enemy far away.
class BuffsAndHalosTest : public BattleTest {
public:
    BuffsAndHalosTest() {
        SetRoles({{.roleId = 5, .def = 100}, {.roleId = 6}});
        Begin();
        unit = &Spawn(5, Camp::我方, {1, 1});
        // The enemy keeps the fight from being won while frames run, and its long stun keeps it
        // from coming closer.
        Spawn(6, Camp::敌方, {1, 9}).AddBuff({BuffType::晕眩, 1, 1000});
    }

    BattleRole* unit = nullptr;
};

using Read = int (*)(BattleRole&);

int AtkOf(BattleRole& role) {
    return role.Atk();
}
int DefOf(BattleRole& role) {
    return role.Def();
}
// Read in hundredths, so that whole numbers can be compared: a speed of 1.5 reads as 150.
int AtkSpeedOf(BattleRole& role) {
    return ToInt(role.AtkSpeed() * 100);
}
int SpeedOf(BattleRole& role) {
    return ToInt(role.Speed() * 100);
}
int RangeOf(BattleRole& role) {
    // Rounded first, so that a range a hair under 1.5 still reads as 150.
    return ToInt(std::round(role.AtkRange() * 100));
}
int DrainOf(BattleRole& role) {
    return role.Drain();
}
/// What a second of the unit's own regeneration and wounds does, from half health.
int SecondOf(BattleRole& role) {
    // Half health leaves room to gain and to lose. The 62 frames are a little more than a second,
    // so the effect comes once and not twice.
    role.SetHp(500);
    BattleTest::Frames(62);
    return role.hp - 500;
}
/// What a heal of 100 gives.
int HealOf(BattleRole& role) {
    // From 500 of 1000 the heal cannot run into the maximum, which would hide a part of it.
    role.SetHp(500);
    role.AddHp(100, false);
    return role.hp - 500;
}
int StateOf(BattleRole& role) {
    // The state was set to Idle before. Two frames are enough to leave it for walking or, under a
    // stun, for dizziness.
    BattleTest::Frames(2);
    return static_cast<int>(role.fsm->currentStateType);
}
int WalkOf(BattleRole& role) {
    const float from = role.Position().y;
    BattleTest::Frames(30);
    // 29 frames of walking at one unit a second are 0.483, which reads as 48.
    return ToInt((role.Position().y - from) * 100);
}

TEST_F(BuffsAndHalosTest, EachBuffDoesWhatItSays) {
    const struct {
        BuffType type;
        int value;
        Read read;
        int without, with;
    } cases[] = {
        {BuffType::增加攻击力, 10, AtkOf, 100, 110},
        {BuffType::增加攻击力百分比, 10, AtkOf, 100, 110},
        {BuffType::减少攻击力, 10, AtkOf, 100, 90},
        {BuffType::减少攻击力百分比, 10, AtkOf, 100, 90},
        {BuffType::增加防御力, 10, DefOf, 100, 110},
        {BuffType::增加防御力百分比, 20, DefOf, 100, 120},
        {BuffType::减少防御力, 10, DefOf, 100, 90},
        {BuffType::减少防御力百分比, 20, DefOf, 100, 80},
        {BuffType::增加攻速, 50, AtkSpeedOf, 100, 150},
        {BuffType::减少攻速, 50, AtkSpeedOf, 100, 50},
        {BuffType::增加移速, 50, SpeedOf, 100, 150},
        {BuffType::减少移速, 50, SpeedOf, 100, 50},
        {BuffType::增加攻击范围, 50, RangeOf, 100, 150},
        {BuffType::减少攻击范围, 50, RangeOf, 100, 50},
        {BuffType::吸血, 30, DrainOf, 0, 30},
        {BuffType::生命恢复, 30, SecondOf, 0, 30},
        {BuffType::中毒, 30, SecondOf, 0, -30},
        {BuffType::失血, 30, SecondOf, 0, -30},
        {BuffType::重伤, 40, HealOf, 100, 60},
        {BuffType::重伤, 100, HealOf, 100, 0},
        {BuffType::晕眩, 1, StateOf, Index(BattleStateType::Move), Index(BattleStateType::Dizziness)},
        // The first of the 30 frames finds the target, the other 29 walk.
        {BuffType::定身, 1, WalkOf, 48, 0},
    };
    // Buffs and state are reset before each reading, but the position is not. The three cases read
    // by SecondOf run six times 62 frames, in which the unit walks about 6.2 units, from y 1 to
    // about 7.2. The last case adds half a unit, which still leaves the enemy at 9 beyond a reach
    // of 1. Further cases that walk could bring the unit into reach and change what is read.
    for (const auto& c : cases) {
        unit->buffs = {};
        unit->fsm->ChangeActionState(BattleStateType::Idle);
        EXPECT_EQ(c.read(*unit), c.without) << Name(c.type) << " without";
        unit->buffs = {};
        unit->fsm->ChangeActionState(BattleStateType::Idle);
        unit->AddBuff({c.type, c.value, 100});
        EXPECT_EQ(c.read(*unit), c.with) << Name(c.type) << " with";
    }
}

TEST_F(BuffsAndHalosTest, AStrongerBuffReplacesAWeakerOne) {
    unit->AddBuff({BuffType::增加攻击力, 10, 5});
    unit->AddBuff({BuffType::增加攻击力, 5, 50});
    EXPECT_EQ(unit->GetBuffValue(BuffType::增加攻击力), 10);
    // One frame past the five seconds of the stronger buff. Had the weaker one passed on its 50
    // seconds, the value would still be 10.
    Frames(60 * 5 + 1);
    EXPECT_EQ(unit->GetBuffValue(BuffType::增加攻击力), 0) << "the weaker one did not lengthen it either";
    unit->AddBuff({BuffType::增加攻击力, 10, 1});
    unit->AddBuff({BuffType::增加攻击力, 20, 3});
    // Two seconds are past the first buff's one second but within the three of the second, so the
    // stronger one brought its own time with it.
    Frames(120);
    EXPECT_EQ(unit->GetBuffValue(BuffType::增加攻击力), 20);
}

TEST_F(BuffsAndHalosTest, ASkillsBuffsCountAsCarriedWhileItsLongestCastLasts) {
    BuffSkillData lasting;
    lasting.skillId = 40;
    lasting.buffDatas = {{BuffType::增加防御力, 10, 4}};
    // The copy keeps skill id 40, so both casts count as the same skill, with four seconds and one
    // second.
    BuffSkillData brief = lasting;
    brief.buffDatas = {{BuffType::增加防御力, 20, 1}};

    unit->AddSkillBuff(lasting);
    unit->AddSkillBuff(brief);
    // After two seconds the brief cast has run out and the first has two left. One frame beyond
    // those, the skill no longer counts as carried.
    Frames(60 * 2);
    EXPECT_TRUE(unit->HasBuffSkillId(40)) << "the shorter cast does not cut the first one short";
    Frames(60 * 2 + 1);
    EXPECT_FALSE(unit->HasBuffSkillId(40));
}

TEST_F(BuffsAndHalosTest, MagicImmunityRefusesWhatBindsButNotWhatHurts) {
    unit->AddBuff({BuffType::魔法免疫, 1, 100});
    // Besides the stun and the binding, an attack increase with a negative value is refused,
    // though a plain attack decrease is taken below.
    for (const BuffData& refused :
         {BuffData{BuffType::晕眩, 1, 5}, {BuffType::定身, 1, 5}, {BuffType::增加攻击力, -5, 5}})
        unit->AddBuff(refused);
    for (const BuffData& taken : {BuffData{BuffType::减少攻击力, 5, 5}, {BuffType::中毒, 5, 5}, {BuffType::重伤, 5, 5}})
        unit->AddBuff(taken);
    EXPECT_THAT(unit->buffs.Types(),
                ElementsAre(BuffType::魔法免疫, BuffType::减少攻击力, BuffType::中毒, BuffType::重伤));
    EXPECT_EQ(unit->BattleSpecialTypes().size(), 3u);
}

TEST_F(BuffsAndHalosTest, EachHaloDoesWhatItSays) {
    const struct {
        HaloType type;
        int value;
        Read read;
        int without, with;
    } cases[] = {
        {HaloType::增加攻击力, 10, AtkOf, 100, 110},        {HaloType::增加攻击力百分比, 10, AtkOf, 100, 110},
        {HaloType::增加防御力, 10, DefOf, 100, 110},        {HaloType::增加防御力百分比, 10, DefOf, 100, 110},
        {HaloType::增加攻击速度, 50, AtkSpeedOf, 100, 150}, {HaloType::增加移动速度, 50, SpeedOf, 100, 150},
        {HaloType::增加攻击范围, 50, RangeOf, 100, 150},    {HaloType::吸血, 30, DrainOf, 0, 30},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.read(*unit), c.without) << Index(c.type);
        // No frame may run between this and the reading, because the frame would clear the halo.
        unit->AddHalo({"红旗", c.type, c.value});
        EXPECT_EQ(c.read(*unit), c.with) << Index(c.type);
        unit->ClearHalo();
    }
    const struct {
        HaloType type;
        int (BattleRole::*read)() const;
    } chances[] = {{HaloType::闪避, &BattleRole::Dodge},
                   {HaloType::命中, &BattleRole::Hit},
                   {HaloType::暴击, &BattleRole::Critical},
                   {HaloType::暴击防御, &BattleRole::DefCritical}};
    for (const auto& c : chances) {
        unit->AddHalo({"红旗", c.type, 25});
        // The reading equals the halo's own value, so these chances start from 0 for this role.
        EXPECT_EQ((unit->*c.read)(), 25) << Index(c.type);
        unit->ClearHalo();
    }
}

class HaloPassTest : public BattleTest {
public:
    /// Skill 1 is a halo of +10 attack for the emitter's side within 2; skill 2 a bond of 5 a companion, 20 at the
    /// least; skill 3 the halo of skill 1 under another icon, at +30.
    HaloPassTest() {
        // The first number of the fifth part is the reach in hundredths, so 200 is 2 units. Skills
        // 1 and 3 share the source 红旗 and differ in value. Skill 4 has the value of skill 3 under
        // the source 圣光, and that makes it add up with the others.
        SetSkills(
            "1,旗,测试,图,6,200@0@0@0@红旗@0@0$10@@0,0\n"
            "2,羁,测试,图,6,200@0@0@1@战鼓@1@0$5@@20,0\n"
            "3,旗,测试,图,6,200@0@0@0@红旗@0@0$30@@0,0\n"
            "4,旗,测试,图,6,200@0@0@0@圣光@0@0$30@@0,0");
        SetRoles({{.roleId = 5},
                  {.roleId = 6},
                  {.roleId = 11, .skills = "1"},
                  {.roleId = 12, .skills = "2"},
                  {.roleId = 13, .skills = "3"},
                  {.roleId = 14, .skills = "4"}});
        Begin();
        Spawn(6, Camp::敌方, {1, 9}).AddBuff({BuffType::晕眩, 1, 1000});
    }

    /// Runs a frame's halo pass, as the frame does.
    void Pass() {
        // All units are cleared before any halo is given out. An emitter gives to other units as
        // well as to itself, so clearing and refreshing in one loop would wipe halos just
        // received. The distances are measured in between, because they decide who is within
        // reach.
        for (const Camp camp : {Camp::我方, Camp::敌方})
            for (BattleRole* role : battle->Units(camp)) role->ClearHalo();
        Measure();
        for (const Camp camp : {Camp::我方, Camp::敌方})
            for (BattleRole* role : battle->Units(camp)) role->RefreshHalo();
    }
};

TEST_F(HaloPassTest, ABondGivesAtLeastItsFloor) {
    BattleRole& bond = Spawn(12, Camp::我方, {1, 1});
    // At 5 for each companion, one gives 5 and is raised to the floor of 20, four give exactly 20,
    // and five give 25. With none there is no bond at all, and the floor does not apply.
    const struct { int companions, expected; } cases[] = {{0, 0}, {1, 20}, {4, 20}, {5, 25}};
    int placed = 0;
    for (const auto& c : cases) {
        // The count goes on from case to case and nobody is removed, so the cases must be listed
        // in rising order. The companions stand at x 1.2 to 1.6, well within the reach of 2.
        for (; placed < c.companions; ++placed) Spawn(5, Camp::我方, {1.2f + 0.1f * ToFloat(placed), 1});
        Pass();
        EXPECT_EQ(bond.GetHaloValue(HaloType::增加攻击力), c.expected) << c.companions;
    }
}

TEST_F(HaloPassTest, HalosOfOneKindDoNotAddUpAndEndOutOfRange) {
    BattleRole& ally = Spawn(5, Camp::我方, {1, 1});
    Spawn(11, Camp::我方, {2, 1});
    Spawn(13, Camp::我方, {1, 2});
    Pass();
    // Both emitters stand one unit away and share a source, so the higher 30 counts and not the
    // sum of 40.
    EXPECT_EQ(ally.GetHaloValue(HaloType::增加攻击力), 30);
    BattleRole& other = Spawn(14, Camp::我方, {0, 1});
    Pass();
    EXPECT_EQ(ally.GetHaloValue(HaloType::增加攻击力), 60) << "another kind of source adds up";

    // About eight units away, the emitter is far beyond its reach of 2, and its 30 goes with the
    // next pass.
    other.GetNode().position = {5, 8};
    Pass();
    EXPECT_EQ(ally.GetHaloValue(HaloType::增加攻击力), 30);
}

/// A halo of one kind and value, spread by an emitter of role 11 next to the unit of role 5, over real frames.
class HaloKindsTest : public BattleTest {
public:
    // Replaces the tables and begins a new fight on each call, so `unit` and `target` then point
    // to new units. Pointers kept from an earlier call must not be used.
    void Emit(HaloType type, int value, const std::string& unitPassives = "") {
        SetSkills(fmt::format("1,光,测试,图,6,300@0@0@0@红旗@0@{}${}@@0,0\n", Index(type), value) +
                  PassiveSkill(901, unitPassives));
        SetRoles({{.roleId = 5, .skills = "901"},
                  {.roleId = 6},
                  {.roleId = 7, .raceType = RaceType::魔族},
                  {.roleId = 11, .skills = "1"}});
        Begin();
        unit = &Spawn(5, Camp::我方, {1, 1});
        Spawn(11, Camp::我方, {2, 1});
        target = &Spawn(7, Camp::敌方, {1, 2});
        // Everyone is stunned, so health changes only by what a test does or by the halo itself.
        // The emitter still spreads its halo while stunned.
        for (const Camp camp : {Camp::我方, Camp::敌方})
            for (BattleRole* role : battle->Units(camp)) role->AddBuff({BuffType::晕眩, 1, 1000});
        Frames(1);
    }

    /// The unit's halos as the frame left them, for a blow struck by hand.
    int Blow() {
        // The distances and the update come before the blow, so that the halos are in force when
        // the damage is worked out.
        Measure();
        battle->BattleRoleUpdate();
        BattleManager::NormalAtk(*unit, *target, 100, false, false, 0);
        // This is all the health lost so far, so it equals one blow only for a target that was
        // whole before.
        return target->maxHp - target->hp;
    }

    BattleRole* unit = nullptr;
    BattleRole* target = nullptr;
};

TEST_F(HaloKindsTest, HalosThatActInTheBlowOrOverTime) {
    Emit(HaloType::攻击附加真实伤害, 50);
    // The bare blow is 100, as the target has no defence, and the true damage adds 50.
    EXPECT_EQ(Blow(), 150);
    Emit(HaloType::对魔族伤害提升, 50);
    // The target is of the race 魔族, so the same blow grows by 50 percent: again 150, reached
    // another way.
    EXPECT_EQ(Blow(), 150);

    Emit(HaloType::生命恢复, 30);
    unit->SetHp(500);
    Frames(62);
    EXPECT_EQ(unit->hp, 530);
    Emit(HaloType::生命恢复百分比, 5);
    unit->SetHp(500);
    Frames(62);
    // Five percent of the maximum of 1000 gives 50. Five percent of the current 500 would give
    // only 25.
    EXPECT_EQ(unit->hp, 550);

    Emit(HaloType::负面状态持续时间减少, 50);
    unit->AddBuff({BuffType::中毒, 1, 3});
    // Three seconds cut by half end after 90 frames. At frame 150 the poison is gone, though at
    // full length it would last until 180.
    Frames(150);
    EXPECT_EQ(unit->GetBuffValue(BuffType::中毒), 0);
    Emit(HaloType::正面状态持续时间增加, 100);
    unit->AddBuff({BuffType::增加攻击力, 1, 2});
    // Two seconds doubled are 240 frames, so the buff is still there at 180, past its plain end at
    // 120.
    Frames(180);
    EXPECT_EQ(unit->GetBuffValue(BuffType::增加攻击力), 1);
}

TEST_F(HaloKindsTest, DamageTakenFallsUnderItsHalo) {
    Emit(HaloType::受到伤害减少, 50);
    Measure();
    battle->BattleRoleUpdate();
    // Here the target strikes the unit, since the halo protects the one who carries it: half of
    // 100 remains.
    BattleManager::NormalAtk(*target, *unit, 100, false, false, 0);
    EXPECT_EQ(unit->maxHp - unit->hp, 50);
}

TEST_F(HaloKindsTest, AnInfectingHaloMakesZombiesOfTheFallen) {
    Emit(HaloType::感染, 1);
    // A second enemy keeps the fight from being decided when the target falls.
    Spawn(6, Camp::敌方, {4, 8}).AddBuff({BuffType::晕眩, 1, 1000});
    // With one health left, a single blow is sure to fell it.
    target->SetHp(1);
    Blow();
    Frames(1);
    // After one frame the fallen unit already counts to our camp, while it is not alive.
    EXPECT_EQ(target->camp, Camp::我方);
    EXPECT_FALSE(target->isAlive);
}

}  // namespace
}  // namespace kelvarin
