/*
 * Checks passives by the difference they make. Each row of one large table names a passive, the
 * side that carries it, a measurement, and the numbers expected without and with it. The factories
 * ahead of the table return such measurements as closures; each closure lays out its own field
 * with Set, acts through a direct blow, a swing or some frames, and returns one integer. The test
 * at the end runs every closure twice, first with no added passive and then with it, so nothing
 * may carry over from one run to the next except through what Set rebuilds.
 */
#include "battle/BattleTest.h"
#include "battle/skills/Skill.h"
#include "data/player/GameManager.h"

namespace kelvarin {
namespace {

using enum PassiveType;

/// A unit at (1, 1) of the player's side, its enemy a unit above it, and further units where a case wants them. Role 5
/// is the attacker, 6 its target, and 7 a third unit that either side may have. Skill 1 hurts for 50, skill 2 heals
/// 50, and skill 3 calls one unit of role 7.
class PassiveKindsTest : public BattleTest {
public:
    // The three strings are passives only; the skills and roleId of aRow and tRow are overwritten
    // by Set. No unit of role 7 stands on the field until Third or skill 3 brings one.
    struct Scene {
        std::string a, t, third;
        UnitRow aRow, tRow;
        float distance = 1;
    };

    // Lays the whole field anew and points a and t at the new units, so references taken before a
    // call must not be used after it. Passives 901 to 903 belong to roles 5 to 7, and the tables
    // have to be complete before Begin and the spawning.
    void Set(const Scene& scene) {
        SetSkills(
            "1,斩,测试,图,0,3@50@0@0@0@300@100@0@0@,0\n"
            "2,疗,测试,图,1,50@0@0@0@300@100@0@0@,0\n"
            "3,唤,测试,图,3,7#1@100@1000@0@0,0\n" +
            PassiveSkill(901, scene.a) + "\n" + PassiveSkill(902, scene.t) + "\n" + PassiveSkill(903, scene.third));
        UnitRow attacker = scene.aRow;
        attacker.roleId = 5;
        attacker.skills = "901";
        UnitRow target = scene.tRow;
        target.roleId = 6;
        target.skills = "902";
        SetRoles({attacker, target, {.roleId = 7, .skills = "903"}});
        Begin();
        a = &Spawn(5, Camp::我方, {1, 1});
        t = &Spawn(6, Camp::敌方, {1, 1 + scene.distance});
        Measure();
    }

    /// A unit of role 7 there.
    BattleRole& Third(Camp camp, Vec2 position) {
        BattleRole& role = Spawn(7, camp, position);
        Measure();
        return role;
    }

    /// Neither walks nor strikes for a long while; what flies, flies on.
    static void Freeze(BattleRole& role) { role.AddBuff({BuffType::晕眩, 1, 1000}); }
    static int Lost(const BattleRole& role) { return role.maxHp - role.hp; }
    // Goes straight to the damage code, past the state machine. Even a ranged blow lands at once,
    // with no projectile and no frame needed.
    void Blow(bool isRanged = false) const { BattleManager::NormalAtk(*a, *t, 100, isRanged, false, 0); }
    // Sets only the mutual hatred. A duel also takes passive 88, which the measurement has to
    // supply, and the same hatred keeps a blow from being a sneak attack.
    void Duel() const {
        a->fsm->hatredRole = t;
        t->fsm->hatredRole = a;
    }
    /// Strikes the target down with one blow, and lets the frame that notices it run.
    void Kill() const {
        // With 1 hit point left, a plain blow of 100 is sure to be deadly. The attacker's own
        // health stays as the caller set it.
        t->SetHp(1);
        Blow();
        Frames(1);
    }

    BattleRole* a = nullptr;
    BattleRole* t = nullptr;
};

/// Two lists of passives as one.
std::string Both(const std::string& first, const std::string& second) {
    // If either list is empty the sum is simply the other one, so no stray separator gets into the
    // passive.
    return first.empty() || second.empty() ? first + second : first + "@" + second;
}

using Measure = std::function<int(PassiveKindsTest&, const std::string& a, const std::string& t)>;

// The kind serves only to label a failure. What is really applied is the number at the head of the
// passive string, so the two have to be kept in step by hand.
struct Case {
    PassiveType kind;
    /// Added to the attacker's passives ('a') or to the target's ('t').
    char on;
    std::string passive;
    Measure measure;
    int without;
    int with;
    // Zero asks for an exact match; only the rows that count random outcomes set it.
    int tolerance = 0;
};

// What the cases measure. Each builds its own field from the passives it is given.

Measure BlowDamage(const std::string& aBase = "", const std::string& tBase = "", const UnitRow& aRow = {},
                   const UnitRow& tRow = {}, bool ranged = false) {
    // The closure runs long after the factory has returned, so it captures its settings by value.
    // The base passives are present in both runs, which leaves the passive of the case as the sole
    // difference.
    return [=](PassiveKindsTest& test, const std::string& a, const std::string& t) {
        test.Set({.a = Both(aBase, a), .t = Both(tBase, t), .aRow = aRow, .tRow = tRow});
        test.Blow(ranged);
        return test.Lost(*test.t);
    };
}

/// How many of 600 blows the target dodges.
Measure Dodged(const std::string& tBase) {
    return [=](PassiveKindsTest& test, const std::string& a, const std::string& t) {
        // 600 blows of 100 take at most 60000, so the target lives through them all. The expected
        // count is 600 x dodge / (100 + dodge + hit): dodge 50 gives 200, dodge 100 gives 300, and
        // hit 100 against the latter brings it back to 200.
        test.Set({.a = a, .t = Both(tBase, t), .tRow = {.hp = 1000000}});
        int dodged = 0;
        for (int i = 0; i < 600; ++i) {
            const int before = test.t->hp;
            test.Blow();
            dodged += test.t->hp == before ? 1 : 0;
        }
        return dodged;
    };
}

Measure DuelDamage(const std::string& aBase, const std::string& tBase = "") {
    return [=](PassiveKindsTest& test, const std::string& a, const std::string& t) {
        // A duel passive shows nothing by itself, so the base brings the other half: 88 where 92
        // is tested, and 92 where 88 is.
        test.Set({.a = Both(aBase, a), .t = Both(tBase, t)});
        test.Duel();
        test.Blow();
        return test.Lost(*test.t);
    };
}

Measure Reflected(const UnitRow& aRow = {}) {
    return [=](PassiveKindsTest& test, const std::string& a, const std::string& t) {
        // Reflected damage rounds down while damage taken rounds up. Half of a magic blow of 75
        // comes back as 37, yet a 50 % reduction of the same blow leaves 38.
        test.Set({.a = a, .t = t, .aRow = aRow});
        test.Blow();
        return test.Lost(*test.a);
    };
}

Measure Drained(const std::string& aBase = "", bool duel = false) {
    return [=](PassiveKindsTest& test, const std::string& a, const std::string& t) {
        test.Set({.a = Both(aBase, a), .t = t});
        if (duel) test.Duel();
        // Half of the maximum of 1000 leaves room for healing, which could not show on a unit in
        // full health. Damage to the attacker would make the result negative.
        test.a->SetHp(500);
        test.Blow();
        return test.a->hp - 500;
    };
}

Measure Splashed(const std::string& aBase, float gap, const UnitRow& aRow = {}, bool ranged = false) {
    return [=](PassiveKindsTest& test, const std::string& a, const std::string& t) {
        test.Set({.a = Both(aBase, a), .t = t, .aRow = aRow});
        // The neighbour stands beside the target, not behind it. A gap of 0.3 is within the plain
        // splash, while 0.8 is reached only with the wider range of passive 98, so the gaps must
        // stay on either side of that limit.
        BattleRole& near = test.Third(Camp::敌方, test.t->Position() + Vec2{gap, 0});
        test.Blow(ranged);
        return test.Lost(near);
    };
}

Measure Swung(const std::string& aBase = "", bool duel = false) {
    return [=](PassiveKindsTest& test, const std::string& a, const std::string& t) {
        test.Set({.a = Both(aBase, a), .t = t});
        if (duel) test.Duel();
        // Extra blows come from the attack action and not from NormalAtk, so Blow would not show
        // them. At 50 % the second blow adds 50; the duel raises the chance from 1 % by 99 and
        // makes the second blow a full one, 200 in all.
        test.a->AtkAction(*test.t);
        return test.Lost(*test.t);
    };
}

template <class Read>
Measure Attribute(const UnitRow& aRow, int hp, Read read) {
    return [=](PassiveKindsTest& test, const std::string& a, const std::string& t) {
        test.Set({.a = a, .t = t, .aRow = aRow});
        // An hp of 0 means that the health is left alone, which the passive for starting health
        // relies on, since its row reads hp itself. The rows with 300 sit exactly on a threshold
        // of 30 % of 1000.
        if (hp > 0) test.a->SetHp(hp);
        return read(*test.a);
    };
}

/// A blow of the hero, who has spent these points (which, in these tables, make it no stronger).
Measure HeroBlow(PlayerAttr points) {
    return [=](PassiveKindsTest& test, const std::string& a, const std::string& t) {
        test.Set({.a = a, .t = t});
        GameManager& game = Game();
        // Set has just defined skill 901 from the attacker's passives, so the hero carries the
        // passive under test too. Skills and points are given before CreateActor builds the unit.
        // At 1000 %, 10 points add 100 to the blow of 100.
        game.player->skills = {901};
        game.SetPlayerAttr(points);
        BattleRole& hero = test.battle->CreateActor(game.player);
        hero.GetNode().position = {1, 1};
        test.Measure();
        BattleManager::NormalAtk(hero, *test.t, 100, false, false, 0);
        return test.Lost(*test.t);
    };
}

/// What the attacker has gained after that many frames, with both sides held still.
Measure Regained(int frames) {
    // The distance and the stuns keep blows out of the result. In 66 frames the healing comes
    // exactly once: 30 points, or 5 % of 1000.
    return [=](PassiveKindsTest& test, const std::string& a, const std::string& t) {
        test.Set({.a = a, .t = t, .distance = 8});
        PassiveKindsTest::Freeze(*test.a);
        PassiveKindsTest::Freeze(*test.t);
        test.a->SetHp(500);
        PassiveKindsTest::Frames(frames);
        return test.a->hp - 500;
    };
}

/// Whether a buff given at the start is still there after that many frames.
Measure BuffLeft(BuffData buff, int frames) {
    // The frame counts lie between the two lifetimes. A duration of 3 outlasts 150 frames but half
    // of it does not; a duration of 2 is over by 180 frames but twice that is not.
    return [=](PassiveKindsTest& test, const std::string& a, const std::string& t) {
        test.Set({.a = a, .t = t, .distance = 8});
        PassiveKindsTest::Freeze(*test.t);
        test.a->AddBuff(buff);
        // The attacker is rooted here and not stunned. The duration of 1000 is long enough to hold
        // it for the whole measurement even when the passive halves it.
        test.a->AddBuff({BuffType::定身, 1, 1000});
        PassiveKindsTest::Frames(frames);
        return test.a->GetBuffValue(buff.buffType) > 0 ? 1 : 0;
    };
}

/// Something read once the target has fallen to the attacker's blow. With `onThird`, the passive under test goes to a
/// third unit of the attacker's side instead.
template <class Read>
Measure AfterKill(const std::string& aBase, const std::string& tBase, Read read, bool onThird = false) {
    return [=](PassiveKindsTest& test, const std::string& a, const std::string& t) {
        // With onThird the attacker keeps only its base passives and the tested one goes to role 7
        // instead, for effects that answer to the death of some other unit.
        test.Set({.a = onThird ? aBase : Both(aBase, a), .t = Both(tBase, t), .third = onThird ? a : std::string()});
        // The ally is placed in both runs, needed or not, so that its presence never accounts for
        // a difference.
        BattleRole& near = test.Third(Camp::我方, {3, 1});
        // Both stand at half health so that a gain can show: 10 % of 1000 takes either from 500 to
        // 600.
        test.a->SetHp(500);
        near.SetHp(500);
        test.Kill();
        return read(test, near);
    };
}

/// Something read after some frames in which only projectiles move.
template <class Shoot, class Read>
Measure Flown(const UnitRow& aRow, float distance, int frames, Shoot shoot, Read read) {
    // Both units are stunned before anything is shot, so neither closes in nor strikes. What the
    // reader finds is the work of the projectile, or of a passive that fires by itself.
    return [=](PassiveKindsTest& test, const std::string& a, const std::string& t) {
        test.Set({.a = a, .t = t, .aRow = aRow, .distance = distance});
        PassiveKindsTest::Freeze(*test.a);
        PassiveKindsTest::Freeze(*test.t);
        shoot(test);
        PassiveKindsTest::Frames(frames);
        return read(test);
    };
}

int FramesUntilHit(PassiveKindsTest& test) {
    PassiveKindsTest::Freeze(*test.a);
    PassiveKindsTest::Freeze(*test.t);
    test.battle->CreateThrow(*test.a, *test.t, {.throwId = 1});
    int frames = 0;
    // The limit of 600 ends the loop for a projectile that never arrives; the result is then far
    // from any expected number and the case fails instead of hanging.
    while (test.t->hp == test.t->maxHp && frames < 600) {
        PassiveKindsTest::Frames(1);
        ++frames;
    }
    return frames;
}

Measure Shots(const UnitRow& aRow, bool melee) {
    return [=](PassiveKindsTest& test, const std::string& a, const std::string& t) {
        test.Set({.a = a, .t = t, .aRow = aRow, .distance = 1.5f});
        // Two more enemies flank the target on the same row, which gives a split shot other units
        // to aim at.
        test.Third(Camp::敌方, {2, 2.5f});
        test.Third(Camp::敌方, {0, 2.5f});
        if (melee) test.a->fsm->hatredRole = test.t;
        test.a->AtkAction(*test.t);
        // Counted straight after the action, before a frame can move or land a projectile.
        // Splitting adds two to the usual one, while a melee unit starts from none.
        return static_cast<int>(test.battle->FlyingThrowCount());
    };
}

// The range is in hundredths, so 300 reaches 3 units. Inside BlowDamage and Splashed the same name
// is a bool parameter, unrelated to this row.
const UnitRow ranged{.atkRange = 300, .throwId = 1};

TEST_F(PassiveKindsTest, EachBattlePassiveMakesItsDifference) {
    // In a passive the first number is the kind and the second its strength; where there is a
    // third, it is a chance or a share of health. A share of 100, as in 53#100#100, lets a unit in
    // full health qualify. Plain blows do 100 by default, as the default attack and armour types
    // give a factor of 1, so most expected numbers read as percentages.
    const Case cases[] = {
        // Criticals and the hit itself
        {暴击, 'a', "14#100#0#0##", BlowDamage(), 100, 150},
        {二倍暴击, 'a', "15#100#0#0##", BlowDamage(), 100, 200},
        {三倍暴击, 'a', "16#100#0#0##", BlowDamage(), 100, 300},
        {四倍暴击, 'a', "17#100#0#0##", BlowDamage(), 100, 400},
        {暴击防御, 't', "72#100#0#0##", BlowDamage("14#100#0#0##"), 150, 100},
        {生命值低于指定值增加暴击, 'a', "53#100#100#0##", BlowDamage(), 100, 150},
        {生命值低于指定值增加二倍暴击, 'a', "54#100#100#0##", BlowDamage(), 100, 200},
        {生命值低于指定值增加三倍暴击, 'a', "55#100#100#0##", BlowDamage(), 100, 300},
        {生命值低于指定值增加四倍暴击, 'a', "56#100#100#0##", BlowDamage(), 100, 400},
        {幽魂形态, 'a', "77#1#0#0##",
         [](PassiveKindsTest& test, const std::string& a, const std::string& t) {
             test.Set({.a = a, .t = t});
             // The earlier state is written by hand, as no frame runs here that could make the
             // unit walk.
             test.a->fsm->preBattleStateType = BattleStateType::Move;
             test.Blow();
             return test.Lost(*test.t);
         },
         100, 150},
        {闪避, 't', "12#50#0#0##", Dodged(""), 0, 200, 30},
        {命中, 'a', "13#100#0#0##", Dodged("12#100#0#0##"), 300, 200, 30},
        {格挡, 't', "91#100#0#0##", BlowDamage(), 100, 0},
        // Damage by race, armour and type
        {对人类伤害提升, 'a', "23#50#0#0##", BlowDamage(), 100, 150},
        {对野兽伤害提升, 'a', "28#50#0#0##", BlowDamage("", "", {}, {.raceType = RaceType::野兽}), 100, 150},
        {对哥布林伤害提升, 'a', "25#50#0#0##", BlowDamage("", "", {}, {.raceType = RaceType::哥布林}), 100, 150},
        {对兽人伤害提升, 'a', "24#50#0#0##", BlowDamage("", "", {}, {.raceType = RaceType::兽人}), 100, 150},
        {对妖精伤害提升, 'a', "27#50#0#0##", BlowDamage("", "", {}, {.raceType = RaceType::妖精}), 100, 150},
        {对神族伤害提升, 'a', "26#50#0#0##", BlowDamage("", "", {}, {.raceType = RaceType::神族}), 100, 150},
        {对魔族伤害提升, 'a', "30#50#0#0##", BlowDamage("", "", {}, {.raceType = RaceType::魔族}), 100, 150},
        {对机械伤害提升, 'a', "29#50#0#0##", BlowDamage("", "", {}, {.raceType = RaceType::机械}), 100, 150},
        {对异类伤害提升, 'a', "70#50#0#0##", BlowDamage("", "", {}, {.raceType = RaceType::异类}), 100, 150},
        {对无甲伤害提升, 'a', "47#50#0#0##", BlowDamage(), 100, 150},
        {对轻甲伤害提升, 'a', "48#50#0#0##", BlowDamage("", "", {}, {.defType = DefType::轻甲}), 100, 150},
        {对重甲伤害提升, 'a', "49#50#0#0##", BlowDamage("", "", {}, {.defType = DefType::重甲}), 100, 150},
        {对神圣护甲伤害提升, 'a', "50#50#0#0##", BlowDamage("", "", {}, {.defType = DefType::神圣护甲}), 100, 150},
        {神圣攻击, 'a', "78#1#0#0##", BlowDamage(), 100, 125},
        {神圣护甲, 't', "97#1#0#0##", BlowDamage("", "", {.atkType = AtkType::普通攻击}), 150, 75},
        {无视护甲, 'a', "80#100#0#0##", BlowDamage("", "", {}, {.def = 50}), 25, 100},
        {攻击附加真实伤害, 'a', "58#50#0#0##", BlowDamage(), 100, 150},
        {附加攻击力差的真实伤害, 'a', "61#50#0#0##", BlowDamage("", "", {}, {.atk = 60}), 100, 120},
        {远程伤害提高, 'a', "109#50#0#0##", BlowDamage("", "", {}, {}, true), 100, 150},
        {偷袭, 'a', "99#50#0#0##", BlowDamage(), 100, 150},
        {受到偷袭伤害降低, 't', "111#50#0#0##", BlowDamage("99#50#0#0##"), 150, 75},
        {人多势众, 'a', "102#50#0#0##",
         [](PassiveKindsTest& test, const std::string& a, const std::string& t) {
             test.Set({.a = a, .t = t});
             test.Third(Camp::我方, {3, 1});
             // Two allies at 50 % each double the blow; the attacker does not count as its own
             // company.
             test.Third(Camp::我方, {4, 1});
             test.Blow();
             return test.Lost(*test.t);
         },
         100, 200},
        {围攻, 'a', "103#50#0#0##",
         [](PassiveKindsTest& test, const std::string& a, const std::string& t) {
             test.Set({.a = a, .t = t});
             // Three units aim at the target, the attacker among them, yet the bonus is 2 x 50 %.
             for (BattleRole* ally : {&test.Third(Camp::我方, {3, 1}), &test.Third(Camp::我方, {4, 1}), test.a})
                 ally->fsm->atkingRole = test.t;
             // Third measured the field before atkingRole was set, so it is measured again ahead
             // of the blow.
             test.Measure();
             test.Blow();
             return test.Lost(*test.t);
         },
         100, 200},
        {受到伤害降低, 't', "37#50#0#0##", BlowDamage(), 100, 50},
        {受到混乱伤害降低, 't', "41#50#0#0##", BlowDamage(), 100, 50},
        {受到穿刺伤害降低, 't', "35#50#0#0##", BlowDamage("", "", {.atkType = AtkType::穿刺攻击}), 150, 75},
        {受到魔法伤害降低, 't', "36#50#0#0##", BlowDamage("", "", {.atkType = AtkType::魔法攻击}), 75, 38},
        {受到普通伤害降低, 't', "39#50#0#0##", BlowDamage("", "", {.atkType = AtkType::普通攻击}), 150, 75},
        {受到神圣伤害降低, 't', "40#50#0#0##", BlowDamage("", "", {.atkType = AtkType::神圣攻击}), 125, 63},
        {受到远程伤害降低, 't', "64#50#0#0##", BlowDamage("", "", {}, {}, true), 100, 50},
        {受到人类伤害降低, 't', "69#50#0#0##", BlowDamage(), 100, 50},
        // Sent back, drawn off, splashed
        {伤害反弹, 't', "38#50#0#0##", Reflected(), 0, 50},
        {普通伤害反弹, 't', "44#50#0#0##", Reflected({.atkType = AtkType::普通攻击}), 0, 75},
        {穿刺伤害反弹, 't', "42#50#0#0##", Reflected({.atkType = AtkType::穿刺攻击}), 0, 75},
        {魔法伤害反弹, 't', "43#50#0#0##", Reflected({.atkType = AtkType::魔法攻击}), 0, 37},
        {混乱伤害反弹, 't', "46#50#0#0##", Reflected(), 0, 50},
        {神圣伤害反弹, 't', "45#50#0#0##", Reflected({.atkType = AtkType::神圣攻击}), 0, 62},
        {吸血, 'a', "18#50#0#0##", Drained(), 0, 50},
        {溅射攻击, 'a', "20#50#0#0##", Splashed("", 0.3f), 0, 50},
        {溅射范围提高, 'a', "98#50#0#0##", Splashed("20#50#0#0##", 0.8f), 0, 50},
        {远程溅射攻击, 'a', "75#50#0#0##", Splashed("", 0.3f, ranged, true), 0, 50},
        // Duels, counters and extra blows
        {决斗, 'a', "88#1#0#0##", DuelDamage("92#50#0#0##"), 100, 150},
        {决斗真伤, 'a', "92#50#0#0##", DuelDamage("88#1#0#0##"), 100, 150},
        {决斗恢复, 'a', "93#50#0#0##", Drained("88#1#0#0##", true), 0, 50},
        {受到攻击反击, 't', "73#50#100#0##", Reflected(), 0, 50},
        {决斗反击, 't', "89#0#99#0##",
         [](PassiveKindsTest& test, const std::string& a, const std::string& t) {
             // The base chance of 1 % plus 99 makes the counter certain, and the duel lifts it
             // from 10 % to the full 100. Both sides need passive 88 for that.
             test.Set({.a = Both("88#1#0#0##", a), .t = Both("73#10#1#0##@88#1#0#0##", t)});
             test.Duel();
             test.Blow();
             return test.Lost(*test.a);
         },
         0, 100},
        {额外攻击, 'a', "74#50#100#0##", Swung(), 100, 150},
        {决斗连击, 'a', "90#0#99#0##", Swung("74#50#1#0##@88#1#0#0##", true), 100, 200},
        // On a hit
        {附加BUFF, 'a', "22#0#100#0#17&1&100#",
         [](PassiveKindsTest& test, const std::string& a, const std::string& t) {
             test.Set({.a = a, .t = t});
             test.Blow();
             return test.t->GetBuffValue(BuffType::晕眩);
         },
         0, 1},
        {触发技能, 'a', "21#0#100#1##", BlowDamage(), 100, 150},
        // Attributes
        {生命值低于指定值增加攻击力百分比, 'a', "51#50#30#0##",
         Attribute({}, 300, [](const BattleRole& role) { return role.Atk(); }), 100, 150},
        {生命值低于指定值增加防御力百分比, 'a', "52#50#30#0##",
         Attribute({.def = 100}, 300, [](const BattleRole& role) { return role.Def(); }), 100, 150},
        {血量越低攻速越快, 'a', "31#1#0#0##",
         Attribute({}, 500, [](const BattleRole& role) { return ToInt(role.AtkSpeed() * 100); }), 100, 150},
        // It counts twice: once in the attributes, and again in the fight.
        {射程增加, 'a', "101#50#0#0##",
         Attribute(ranged, 0, [](const BattleRole& role) { return ToInt(role.AtkRange() * 100); }), 300, 400},
        {战斗开始时生命值百分比, 'a', "62#50#0#0##", Attribute({}, 0, [](const BattleRole& role) { return role.hp; }),
         1000, 500},
        {攻击附加力量加成, 'a', "32#1000#0#0##", HeroBlow({.liliang = 10}), 100, 200},
        {攻击附加敏捷加成, 'a', "33#1000#0#0##", HeroBlow({.minjie = 10}), 100, 200},
        {攻击附加智力加成, 'a', "34#1000#0#0##", HeroBlow({.zhili = 10}), 100, 200},
        {随机人类单位出战, 'a', "63#100#0#0##",
         [](PassiveKindsTest& test, const std::string& a, const std::string& t) {
             // Of the humans 5, 7 and 22 the hero takes the shape of another than itself two times in three.
             test.Set({.a = a, .t = t, .tRow = {.raceType = RaceType::野兽}});
             GameManager& game = Game();
             game.player->skills = {901};
             int others = 0;
             // 60 draws at two in three give the expected 40; role 22 is the hero's own shape and
             // does not count.
             for (int i = 0; i < 60; ++i) others += test.battle->CreateActor(game.player).RoleId() != 22 ? 1 : 0;
             return others;
         },
         0, 40, 10},
        // Over time
        {每秒恢复生命值, 'a', "57#30#0#0##", Regained(66), 0, 30},
        {每秒恢复生命值百分比, 'a', "71#5#0#0##", Regained(66), 0, 50},
        {负面状态持续时间减少, 'a', "66#50#0#0##", BuffLeft({BuffType::中毒, 1, 3}, 150), 1, 0},
        {正面状态持续时间增加, 'a', "67#100#0#0##", BuffLeft({BuffType::增加攻击力, 1, 2}, 180), 0, 1},
        {自动攻击, 'a', "79#10#0#0##100$1$100$1",
         Flown({}, 8, 180, [](PassiveKindsTest&) {}, [](PassiveKindsTest& test) { return test.Lost(*test.t); }), 0,
         100},
        {自动治疗, 'a', "87#10#0#2##100$1$100$1",
         Flown({}, 8, 90, [](PassiveKindsTest& test) { test.a->SetHp(500); },
               [](PassiveKindsTest& test) { return test.a->hp - 500; }),
         0, 50},
        {瞬移, 'a', "108#300#0#0##",
         [](PassiveKindsTest& test, const std::string& a, const std::string& t) {
             test.Set({.a = a, .t = t, .distance = 8});
             PassiveKindsTest::Freeze(*test.t);
             // The target is 8 units off, so three frames of walking barely move the attacker from
             // 1, which the conversion to an integer hides. The leap of 300 hundredths takes it to
             // 4.
             PassiveKindsTest::Frames(3);
             return ToInt(test.a->Position().y);
         },
         1, 4},
        // Deaths
        {重生, 't', "65#50#0#0##", AfterKill("", "", [](PassiveKindsTest& test, BattleRole&) { return test.t->hp; }), 0,
         500},
        {携带丧尸病毒, 'a', "59#1#0#0##",
         AfterKill("", "", [](PassiveKindsTest& test, BattleRole&) { return static_cast<int>(test.t->camp); }), 1, 0},
        {丧尸病免疫, 't', "60#1#0#0##",
         AfterKill("59#1#0#0##", "", [](PassiveKindsTest& test, BattleRole&) { return test.t->isAlive ? 0 : 1; }), 1,
         0},
        {阵亡后释放技能, 't', "68#100#0#1##",
         AfterKill("", "", [](PassiveKindsTest& test, BattleRole&) { return 500 - test.a->hp; }), 0, 50},
        {击杀单位恢复自身生命百分比, 'a', "100#10#0#0##",
         AfterKill("", "", [](PassiveKindsTest& test, BattleRole&) { return test.a->hp - 500; }), 0, 100},
        {阵亡单位恢复自身生命百分比, 'a', "104#10#0#0##",
         AfterKill("", "", [](PassiveKindsTest&, BattleRole& near) { return near.hp - 500; }, true), 0, 100},
        {阵亡单位自身增加Buff, 'a', "105#0#0#0#0&5&300#",
         AfterKill("", "", [](PassiveKindsTest&, BattleRole& near) { return near.Atk(); }, true), 100, 105},
        {阵亡后属性传承, 't', "107#50#0#0##",
         AfterKill("", "", [](PassiveKindsTest& test, BattleRole&) { return test.a->maxHp; }), 1000, 1500},
        {阵亡后属性转移, 't', "106#50#0#0##",
         [](PassiveKindsTest& test, const std::string& a, const std::string& t) {
             test.Set({.a = a, .t = t});
             BattleRole& ally = test.Third(Camp::敌方, {4, 6});
             PassiveKindsTest::Freeze(ally);
             test.Kill();
             PassiveKindsTest::Frames(60);
             // The ally's gain is read from the sum: 50 % of the fallen unit's 1000 is added to
             // the 2000 that the two have together.
             return test.t->maxHp + ally.maxHp;
         },
         2000, 2500},
        {召唤生物继承属性, 'a', "86#50#0#0##",
         [](PassiveKindsTest& test, const std::string& a, const std::string& t) {
             test.Set({.a = a, .t = t, .distance = 8});
             test.battle->Call(*test.a, 3);
             PassiveKindsTest::Frames(2);
             // The summoned unit is taken to be the last on its side, so no other unit may join
             // that side after the call. It gets 50 % of the caller's 1000 on top of its own.
             return test.battle->Units(Camp::我方).back()->maxHp;
         },
         1000, 1500},
        // Projectiles
        {弹道反弹, 't', "94#100#0#0##",
         Flown(
             ranged, 2, 60, [](PassiveKindsTest& test) { test.battle->CreateThrow(*test.a, *test.t, {.throwId = 1}); },
             [](PassiveKindsTest& test) { return test.Lost(*test.a); }),
         0, 100},
        {弹道距离攻击, 'a', "95#5#0#0##",
         Flown(
             ranged, 5.4f, 120, [](PassiveKindsTest& test) { test.battle->CreateThrow(*test.a, *test.t, {.throwId = 1}); },
             [](PassiveKindsTest& test) { return test.Lost(*test.t); }),
         100, 125},
        {风之领域, 'a', "96#100#0#0##",
         [](PassiveKindsTest& test, const std::string& a, const std::string& t) {
             // The result is a time and not a loss: a projectile twice as fast needs 23 frames
             // where it took 47.
             test.Set({.a = a, .t = t, .aRow = ranged, .distance = 5.05f});
             return FramesUntilHit(test);
         },
         47, 23},
        {分裂箭, 'a', "19#0#0#0##100$2$50$0", Shots(ranged, false), 1, 3},
        {分裂攻击, 'a', "76#0#0#0##100$2$50$0", Shots(ranged, false), 1, 3},
        {释放弹道, 'a', "110#300#0#0##100$2$50$1", Shots({}, true), 0, 2},
    };

    for (const Case& c : cases) {
        // Gives the passive to the side named in the case and an empty list to the other, so it is
        // never on both.
        const auto add = [&](char on) { return c.on == on ? c.passive : std::string(); };
        const int without = c.measure(*this, "", "");
        const int with = c.measure(*this, add('a'), add('t'));
        // A mismatch here does not stop the loop, so one run reports all failing passives. A
        // failure of this line points at the base setup and not at the passive.
        EXPECT_NEAR(without, c.without, c.tolerance) << Index(c.kind) << " without";
        EXPECT_NEAR(with, c.with, c.tolerance) << Index(c.kind) << " with " << c.passive;
    }
}

}  // namespace
}  // namespace kelvarin
