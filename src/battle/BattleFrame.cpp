/*
 * Drives a running fight frame by frame, chooses the skills units will cast, and answers questions
 * about who stands where. Update sorts both sides into active and fallen, measures distances, lets
 * the units act, and then ends the fight if a side has nobody active. FindSkill runs beside it as
 * a routine and leaves its choice on the unit as a command. The questions at the end read either
 * the sorted lists, as fresh as the last sort, or the full lists with a check of their own.
 */
#include "battle/Battle.h"
#include "battle/Percent.h"
#include "battle/screen/BattleCanvasCtrl.h"
#include "data/skills/BuffManager.h"
#include "data/skills/SkillManager.h"

namespace kelvarin {

void Battle::Update() {
    // Halos last one frame; a held fight shows none.
    for (BattleRole* role : _actors) role->ClearHalo();
    for (BattleRole* role : _enemies) role->ClearHalo();
    // A pause stops the save clock too, whereas a fight that is over but not paused still adds to
    // it.
    if (_isPause) return;
    _guajiSaveTime += Time::Delta();
    if (_battleIsOver) return;

    RefreshActiveRoles();
    BattleRoleUpdate();
    // The player's side is tested first, so a fight in which both sides are empty counts as lost.
    // The lists were sorted before the units acted and are not sorted again for this test.
    if (activeActors.empty()) {
        BattleLose();
    } else if (activeEnemies.empty()) {
        BattleWin();
    }
}

void Battle::RefreshActiveRoles() {
    // The sorting below only appends, so the four lists have to be emptied first or units would
    // pile up in them from frame to frame.
    ClearData();
    _distances.Clear();
    const auto sort = [this](const std::vector<BattleRole*>& roles, auto& active, auto& fallen) {
        for (BattleRole* role : roles) {
            if (role->IsDead()) {
                fallen.push_back(role);
            } else {
                active.push_back(role);
                _battleCanvasCtrl->PlayBattleSpecial(*role);
            }
        }
    };
    sort(_actors, activeActors, unactiveActors);
    sort(_enemies, activeEnemies, unactiveEnemies);
}

// Each unit keeps in positionDic what Add returned for it, so positions and units stay matched.
// Begin needs the full count first, and Measure may run only once every position is in. The
// figures describe where units stood before they moved in this frame.
void Battle::MeasureDistances() {
    _distances.Begin(_actors.size() + _enemies.size());
    for (BattleRole* role : _actors) role->positionDic = _distances.Add(role->Position());
    for (BattleRole* role : _enemies) role->positionDic = _distances.Add(role->Position());
    _distances.Measure();
}

// Halos of both sides are renewed before anyone acts. If a unit acted between two refreshes, the
// result would depend on its place in the list. The player's side then acts ahead of the enemy.
void Battle::BattleRoleUpdate() {
    MeasureDistances();
    // Units that come in or leave during a pass change the lists under it, so each step looks at them afresh.
    for (size_t i = 0; i < _actors.size(); ++i) _actors[i]->RefreshHalo();
    for (size_t i = 0; i < _enemies.size(); ++i) _enemies[i]->RefreshHalo();
    for (size_t i = 0; i < _actors.size(); ++i) _actors[i]->UpdateAction();
    for (size_t i = 0; i < _enemies.size(); ++i) _enemies[i]->UpdateAction();
}

/// Looks at one unit of a side in each frame, and rests a frame after the last.
Routine Battle::FindSkill(Camp camp) {
    for (;;) {
        // The size is asked for at each step because the list can change while the routine sleeps.
        // With three units, each is looked at every fourth frame: three frames for the units and
        // one of rest.
        for (size_t i = 0; i < List(camp).size(); ++i) {
            FindRoleSkill(*List(camp)[i]);
            co_await NextFrame{};
        }
        // An empty side skips the inner loop altogether, so without this wait the routine would
        // spin forever without giving the frame back.
        co_await NextFrame{};
    }
}

namespace {

// Narrows the caller's list in place and draws from what is left; null means that nobody
// qualified.
template <class Test>
BattleRole* RandomWhere(RoleList& candidates, Test test) {
    std::erase_if(candidates, [&](const BattleRole* role) { return !test(*role); });
    return candidates.empty() ? nullptr : GameUtils::Pick(candidates);
}

bool IsRevival(const SkillCommand& command) {
    return command.skill && Skills().GetSkillType(command.skill->skillId) == SkillType::Reborn;
}

/// What a heal would give, by which a unit counts as wounded.
float ExpectedHeal(const BattleRole& caster, const RecoverSkillData& data) {
    // The same sum as HpSkillAmount in BattleManager, so a change to one belongs in both. The
    // factor of 0.8 lets a heal be cast slightly early: a heal of 200 counts as worthwhile once
    // more than 160 is missing.
    const int sum =
        Sum(Sum(data.damage, Product(caster.Level(), data.levelGrow)), PercentDown(caster.Atk(), data.atkAddition));
    return 0.8f * ToFloat(sum);
}

}  // namespace

// Collects one offer for each skill that is ready and has someone to work on, then draws one of
// them. Apart from the two early returns, every visit replaces the unit's command, so a choice
// that no longer fits does not linger.
void Battle::FindRoleSkill(BattleRole& battleRole) {
    if (_isPause || battleRole.fsm->currentStateType == BattleStateType::Skill || !battleRole.isAlive) return;

    ScratchList<SkillCommand> commands;
    const Camp own = battleRole.camp;
    const Camp other = battleRole.OppositeCamp();
    for (const auto& skill : battleRole.skills) {
        if (skill->currentCd > 0 || battleRole.IsDestroyed()) continue;
        const int skillId = skill->skillId;
        const auto offer = [&](BattleRole* target) { commands.push_back({skill.get(), &battleRole, target}); };

        switch (Skills().GetSkillType(skillId)) {
            case SkillType::Damage: {
                RoleList near = RoleInRangeAll(battleRole, Skills().As<DamageSkillData>(skillId)->range, other,
                                               {.considerYouhun = true});
                // Ghosts are already filtered out by the query; units with HasMomian are dropped
                // here. With nobody left the skill is simply not offered.
                if (auto* target = RandomWhere(near, [](const BattleRole& role) { return !role.HasMomian(); }))
                    offer(target);
                break;
            }
            case SkillType::Recover: {
                const auto& data = *Skills().As<RecoverSkillData>(skillId);
                const float heal = ExpectedHeal(battleRole, data);
                RoleList near = RoleInRangeAll(battleRole, data.range, own, {.hasSelf = true});
                const auto wounded = [heal](const BattleRole& role) {
                    if (role.IsDead()) return false;
                    // Either test is enough. With maxHp 1000 and an expected heal of 700, a unit
                    // at 350 hp is missing only 650, but it is below 400 and so still counts as
                    // wounded.
                    return ToFloat(role.maxHp - role.hp) > heal || ToFloat(role.maxHp) * 0.4f > ToFloat(role.hp);
                };
                if (auto* target = RandomWhere(near, wounded)) offer(target);
                break;
            }
            case SkillType::Reborn: {
                // Returns rather than breaks, which drops the offers gathered so far and leaves
                // the present command alone. This is also what lets the awaited reviver keep its
                // own command when its turn comes round again; a break would let a new draw
                // replace it.
                if (IsReborning(own)) return;
                const auto& data = *Skills().As<RebornSkillData>(skillId);
                const RoleList dead = GetUnActiveRoles(Resolve(data.camp, own));
                if (!GameUtils::InRangeHasRoles(battleRole, dead, data.range, data.count)) break;
                // No single target is named, since the skill concerns a number of fallen units in
                // range. Call skills are offered the same way.
                offer(nullptr);
                break;
            }
            case SkillType::Call: offer(nullptr); break;
            case SkillType::Buff: {
                const auto& data = *Skills().As<BuffSkillData>(skillId);
                const bool harmful = Buffs().IsDebuff(data.buffDatas);
                const auto takes = [&](const BattleRole& role) {
                    if (role.IsDead() || role.HasBuffSkillId(skillId)) return false;
                    // Ghosts and units with HasMomian are ruled out only for harmful buffs;
                    // helpful ones may go to them. A unit that already carries the buff of this
                    // skill is passed over in both cases.
                    return !harmful || (!role.IsYouhun() && !role.HasMomian());
                };
                // Range 0 means the caster itself, so the wider test in takes is not asked.
                if (data.range == 0) {
                    if (!battleRole.HasBuffSkillId(skillId)) offer(&battleRole);
                    break;
                }
                RoleList near = RoleInRangeAll(battleRole, data.range, Resolve(data.camp, own), {.hasSelf = true});
                std::erase_if(near, [&](const BattleRole* role) { return !takes(*role); });
                if (near.empty()) break;
                const auto hero = std::ranges::find_if(near, [](const BattleRole* role) { return role->IsPlayer(); });
                // The player goes first whenever it is among the candidates; otherwise chance
                // decides.
                offer(hero != near.end() ? *hero : GameUtils::Pick(near));
                break;
            }
            case SkillType::Parasitism: {
                RoleList near = RoleInRangeAll(battleRole, Skills().As<ParasitismSkillData>(skillId)->range, other,
                                               {.considerYouhun = true});
                const auto open = [](const BattleRole& role) {
                    return role.GetPassiveValue(PassiveType::丧尸病免疫) == 0;
                };
                if (auto* target = RandomWhere(near, open)) offer(target);
                break;
            }
            case SkillType::Passive:
            case SkillType::Halo: break;
        }
    }

    // An empty command is set on purpose, to clear whatever was chosen on an earlier visit.
    if (commands.empty()) return battleRole.SetSkillCommand({});
    const SkillCommand& drawn = GameUtils::Pick(commands);
    battleRole.SetSkillCommand(drawn);
    // The side waits for the revival that is drawn. One that was only offered would never be cast, and its mark would
    // hold back every reviver of the side, and every skill of theirs, for the rest of the fight.
    if (IsRevival(drawn)) (own == Camp::我方 ? _actorReborning : _enemyReborning) = {&battleRole, drawn.skill};
}

// Nothing here clears the mark. It lapses by itself when the reviver is gone, dead or on the other
// side, or when neither the command nor the cooldown speaks for it any longer.
bool Battle::IsReborning(Camp camp) const {
    const AwaitedRevival& awaited = camp == Camp::我方 ? _actorReborning : _enemyReborning;
    const BattleRole* reviver = awaited.reviver.Get();
    // Has to come before awaited.skill is read, because the reviver owns that skill and the
    // pointer is good only as long as the reviver is.
    if (!reviver || reviver->camp != camp || reviver->IsDead()) return false;
    // It is on its way while the reviver holds the command, or has cast it and waits for its effect to land. A command
    // that a fall, a stun or a new choice took away never lands, and would hold the side back for good.
    const auto& command = reviver->SkillCommand();
    return (command && command->skill == awaited.skill) || awaited.skill->currentCd > 0;
}

// Questions about the field

RoleList Battle::GetActiveRoles(Camp camp, bool considerYouhun) const {
    // With considerYouhun set, ghosts are left out. Like GetUnActiveRoles, this goes by the last
    // sort and does not ask IsDead again.
    RoleList roles;
    const auto take = [&](const std::vector<BattleRole*>& from) {
        for (BattleRole* role : from)
            if (!considerYouhun || !role->IsYouhun()) roles.push_back(role);
    };
    if (camp == Camp::我方 || camp == Camp::全部) take(activeActors);
    if (camp == Camp::敌方 || camp == Camp::全部) take(activeEnemies);
    return roles;
}

RoleList Battle::GetUnActiveRoles(Camp camp) const {
    RoleList roles;
    if (camp == Camp::我方 || camp == Camp::全部) roles.assign(unactiveActors.begin(), unactiveActors.end());
    if (camp == Camp::敌方 || camp == Camp::全部)
        roles.insert(roles.end(), unactiveEnemies.begin(), unactiveEnemies.end());
    return roles;
}

RoleList Battle::RoleInRangeAll(const BattleRole& role, float range, Camp camp, const RangeQuery& query) const {
    RoleList roles;
    const auto take = [&](const std::vector<BattleRole*>& from) {
        for (BattleRole* other : from) {
            // The unit itself is settled before the other filters, so with hasSelf it is returned
            // even if it is dead or a ghost. Callers that care, such as the heal and buff choices,
            // test IsDead themselves. It is found only if its own side is among those searched.
            if (other == &role) {
                if (query.hasSelf) roles.push_back(other);
                continue;
            }
            if (query.isActive && other->IsDead()) continue;
            if (query.considerYouhun && other->IsYouhun()) continue;
            if (!GameUtils::InRange(role, *other, range) || !other->IsHaroTarget(query.haloData)) continue;
            roles.push_back(other);
        }
    };
    if (camp != Camp::敌方) take(_actors);
    if (camp == Camp::敌方 || camp == Camp::全部) take(_enemies);
    return roles;
}

int Battle::RoleInRangeAllCount(const BattleRole& role, float range, Camp camp, const RangeQuery& query) const {
    // The braces fill RangeQuery by position, so this line depends on the order of its fields.
    return static_cast<int>(RoleInRangeAll(role, range, camp, {query.hasSelf, query.haloData, query.isActive}).size());
}

int Battle::GetRoleCount(Camp camp) const {
    return static_cast<int>(camp == Camp::我方 ? activeActors.size() : activeEnemies.size());
}

// Counts units on the opposite side whose atkingRole is this target. DamageAddition takes one off
// the result to leave out the attacker itself.
int Battle::AtkBattleRoleCount(const BattleRole& targetRole) const {
    if (targetRole.camp != Camp::我方 && targetRole.camp != Camp::敌方) return 0;
    const auto& attackers = targetRole.camp == Camp::我方 ? activeEnemies : activeActors;
    return static_cast<int>(
        std::ranges::count_if(attackers, [&](const BattleRole* role) { return role->fsm->atkingRole == &targetRole; }));
}

bool Battle::HasNotYouhunRole(Camp camp) const {
    if (camp != Camp::我方 && camp != Camp::敌方) return false;
    const auto& roles = camp == Camp::我方 ? activeActors : activeEnemies;
    return std::ranges::any_of(roles, [](const BattleRole* role) { return !role->IsYouhun(); });
}

// An empty side passes this test, so a field with nobody active also answers true.
bool Battle::AllYouhunActive() const {
    const auto ghost = [](const BattleRole* role) { return role->IsYouhun(); };
    return std::ranges::all_of(activeActors, ghost) && std::ranges::all_of(activeEnemies, ghost);
}

}  // namespace kelvarin
