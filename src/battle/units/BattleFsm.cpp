/*
 * Runs a unit's behaviour in a fight as a state machine driven by tables. In each frame
 * UpdateAction tests the current state's transitions in order, follows the first that holds, and
 * then lets whichever state is current act. The states choose a target, walk, strike and cast;
 * they pass the target, the clip and the cast flag to one another through the machine, which also
 * sorts, tints and turns the unit's pictures. Init must run before the first update, since it
 * finds the nodes and enters Idle.
 */
#include "battle/units/BattleFsm.h"

#include "battle/Battle.h"
#include "battle/effects/AnimationManager.h"
#include "battle/units/BattleRole.h"
#include "data/player/GameManager.h"
#include "data/skills/SkillManager.h"
#include "engine/world/Animation.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

namespace {

// Indexed by `AnimationType`, so the order must follow that enum.
constexpr std::string_view clipNames[] = {"Idle", "Move", "Atk", "Skill"};

/// Pictures further down the field are drawn in front; within a unit the first picture is the frontmost.
constexpr int frontmostOrder = 30000;
constexpr float orderPerUnitOfHeight = 3000;
constexpr Color zombieTint{0.5f, 0.5f, 0.5f, 1};
constexpr float ghostAlpha = 0.5f;
/// Closer than this, a unit does not step toward its target.
constexpr float stillDistance = 0.00001f;

// The pointer leads into the unit's own command, so it must not be used after a cast or after
// SetSkillCommand.
const SkillCommand* PendingCast(const BattleFsm& fsm) {
    const auto& command = fsm.battleRole->SkillCommand();
    return command ? &*command : nullptr;
}

// Says whether a cast still being wound up has lost its aim. It is false before the skill state is
// entered and once the skill has gone off, because `skillForward` is down then.
bool NoSkillTarget(const BattleFsm& fsm) {
    if (!fsm.skillForward) return false;
    const SkillCommand* cast = PendingCast(fsm);
    if (!cast) return false;
    const int skillId = cast->skill->skillId;
    switch (Skills().GetSkillType(skillId)) {
        case SkillType::Damage:
        case SkillType::Recover: return !cast->targetRole || cast->targetRole->IsDead();
        case SkillType::Reborn: {
            const auto& data = *Skills().As<RebornSkillData>(skillId);
            const BattleRole& role = *fsm.battleRole;
            const RoleList dead = role.GetBattle().GetUnActiveRoles(Resolve(data.camp, role.camp));
            return !GameUtils::InRangeHasRoles(role, dead, data.range, 1);
        }
        default: return false;
    }
}

using Trigger = bool (*)(const BattleFsm&);

/// By `BattleTriggerType`.
constexpr Trigger triggers[] = {
    // NoHp
    [](const BattleFsm& fsm) { return !fsm.battleRole->GetBattle().IsTraining() && fsm.battleRole->hp <= 0; },
    // InAtkRange
    [](const BattleFsm& fsm) { return fsm.IsUsable(fsm.hatredRole.Get()) && fsm.TargetInAtkRange(); },
    // NotInAtkRange
    [](const BattleFsm& fsm) {
        // Not the exact opposite of InAtkRange: this one asks IsAbleAtk where the other asks
        // IsUsable, so do not replace one by a negation of the other.
        const BattleRole* target = fsm.hatredRole.Get();
        return !target || !target->IsAbleAtk(*fsm.battleRole) || !fsm.TargetInAtkRange();
    },
    // ActionOver
    [](const BattleFsm& fsm) { return fsm.AnimationPlayOver(); },
    // HasHatredRole
    [](const BattleFsm& fsm) { return static_cast<bool>(fsm.hatredRole); },
    // NoHatredRole
    [](const BattleFsm& fsm) { return !fsm.hatredRole || !fsm.hatredRole->IsAbleAtk(*fsm.battleRole); },
    // HasSkillCommand
    [](const BattleFsm& fsm) { return PendingCast(fsm) != nullptr; },
    // HasDizziness
    [](const BattleFsm& fsm) { return fsm.battleRole->GetBuffValue(BuffType::晕眩) > 0; },
    // NotDizziness
    [](const BattleFsm& fsm) { return fsm.battleRole->GetBuffValue(BuffType::晕眩) == 0; },
    // NotSkillTarget
    NoSkillTarget,
};
// Checks the number of entries only. Two swapped entries would still compile, so a new trigger
// needs the same place here as in the enum.
static_assert(std::size(triggers) == Index(BattleTriggerType::NotSkillTarget) + 1);

using enum BattleTriggerType;
using State = BattleStateType;

// Order is priority in these tables: a stunned unit with no health left goes to Die from here. In
// training NoHp never holds, so the later rows decide.
constexpr BattleState::Transition idleTransitions[] = {
    {NoHp, State::Die}, {HasDizziness, State::Dizziness}, {HasHatredRole, State::Move}};
// Here a stun comes before death.
constexpr BattleState::Transition moveTransitions[] = {{HasDizziness, State::Dizziness},
                                                       {NoHp, State::Die},
                                                       {HasSkillCommand, State::Skill},
                                                       {NoHatredRole, State::Idle},
                                                       {InAtkRange, State::Atk}};
// ActionOver leads back to Atk on purpose: leaving and entering again starts the next swing, and
// EnterState then checks the target afresh. A waiting cast breaks off the swing.
constexpr BattleState::Transition atkTransitions[] = {
    {NoHp, State::Die}, {HasDizziness, State::Dizziness}, {HasSkillCommand, State::Skill}, {ActionOver, State::Atk}};
// Ends in Idle, not Move, so the unit chooses its target anew after a cast.
constexpr BattleState::Transition skillTransitions[] = {
    {NoHp, State::Die}, {HasDizziness, State::Dizziness}, {ActionOver, State::Idle}};
constexpr BattleState::Transition dizzinessTransitions[] = {{NoHp, State::Die}, {NotDizziness, State::Idle}};

}  // namespace

bool HandleTrigger(BattleTriggerType trigger, const BattleFsm& fsm) {
    return triggers[Index(trigger)](fsm);
}

// The states

void BattleState::ActionState(BattleFsm& fsm) {
    fsm.RefreshSpriteSort();
}

// Makes at most one change per call; the rows after the first that holds are not tested.
bool BattleState::Reason(BattleFsm& fsm) const {
    for (const Transition& transition : _transitions) {
        if (!HandleTrigger(transition.trigger, fsm)) continue;
        fsm.ChangeActionState(transition.next);
        return true;
    }
    return false;
}

IdleSatte::IdleSatte() : BattleState(State::Idle, idleTransitions) {}

void IdleSatte::EnterState(BattleFsm& fsm) {
    // Without this the old target would satisfy HasHatredRole in the next frame, and the unit
    // would move off without the search below deciding.
    fsm.hatredRole = {};
    fsm.PlayerAnimation(AnimationType::Idle);
}

// Widens the search step by step: with an attack range of 2 it looks within 2, then 6, then 10,
// then among all visible enemies. Only a ghost goes on to hidden ones. The choice takes effect in
// the next frame, when HasHatredRole leads to Move.
void IdleSatte::ActionState(BattleFsm& fsm) {
    BattleState::ActionState(fsm);
    const BattleRole& role = *fsm.battleRole;
    const Battle& battle = role.GetBattle();
    if (battle.GetRoleCount(role.OppositeCamp()) == 0) return;

    const float range = role.AtkRange();
    BattleRole* target = fsm.RandomEnemyInRange(range);
    if (!target) target = fsm.RandomEnemyInRange(3 * range);
    if (!target) target = fsm.RandomEnemyInRange(5 * range);
    if (!target) {
        const RoleList visible = battle.GetActiveRoles(role.OppositeCamp(), true);
        if (!visible.empty()) {
            target = GameUtils::Pick(visible);
        } else if (role.IsYouhun()) {
            const RoleList all = battle.GetActiveRoles(role.OppositeCamp());
            if (!all.empty()) target = GameUtils::Pick(all);
        }
    }
    fsm.hatredRole = target;
}

MoveState::MoveState() : BattleState(State::Move, moveTransitions) {}

namespace {

// A rooted unit, or one whose target it can no longer see, stays in Move without stepping; the
// transitions are still tested in each frame.
bool MayWalk(const BattleFsm& fsm) {
    return fsm.battleRole->GetBuffValue(BuffType::定身) <= 0 && fsm.IsUsable(fsm.hatredRole.Get());
}

}  // namespace

void MoveState::EnterState(BattleFsm& fsm) {
    fsm.PlayerAnimation(AnimationType::Move);
    // Tried once per entry. A unit rooted at this moment walks later instead of flashing, until it
    // enters the state again.
    if (fsm.battleRole->IsFlash() && MayWalk(fsm)) fsm.battleRole->Flash(*fsm.hatredRole);
}

void MoveState::ActionState(BattleFsm& fsm) {
    BattleState::ActionState(fsm);
    if (!MayWalk(fsm)) return;
    BattleRole& role = *fsm.battleRole;
    if (!fsm.TargetInAtkRange()) {
        // Any enemy already within reach replaces a target that is not, so the unit does not walk
        // past one foe to get at another. InAtkRange can then hold in the next frame.
        if (BattleRole* nearer = fsm.RandomEnemyInRange(role.AtkRange())) fsm.hatredRole = nearer;
    }

    const Vec2 target = fsm.hatredRole->Position();
    fsm.Face(target.x);
    const Vec2 way = target - role.Position();
    const float distance = glm::length(way);
    if (distance < stillDistance) return;
    // Dividing by the distance leaves a pure direction, which the check above keeps from being a
    // division by zero. A way of (3, 4) at speed 2 over 0.05 seconds moves the unit by (0.06,
    // 0.08).
    role.GetNode().position += way / distance * role.Speed() * Time::Delta();
}

AtkState::AtkState() : BattleState(State::Atk, atkTransitions) {}

// Runs for every swing. The old target is kept while it is visible, attackable and in range;
// failing that, a random enemy in range takes its place, and with none the unit goes idle.
void AtkState::EnterState(BattleFsm& fsm) {
    BattleRole& role = *fsm.battleRole;
    BattleRole* target = fsm.hatredRole.Get();
    if (!fsm.IsUsable(target) || !target->IsAbleAtk(role) || !fsm.TargetInAtkRange()) {
        target = fsm.RandomEnemyInRange(role.AtkRange());
        fsm.hatredRole = target;
        // This change calls ExitState although the swing was never set up. Since the next state is
        // not Atk, the leftover `_isAction` is not looked at and nothing is struck.
        if (!target) return fsm.ChangeActionState(State::Idle);
    }
    fsm.PlayerAnimation(AnimationType::Atk);
    _actionFrame = role.Data().damageFrame;
    _isAction = false;
    _throwIsLaunch = false;
    fsm.atkingRole = target;
}

void AtkState::ActionState(BattleFsm& fsm) {
    BattleState::ActionState(fsm);
    BattleRole& role = *fsm.battleRole;
    const BattleRole* target = fsm.hatredRole.Get();
    // A shooter gives up if its target becomes unattackable before the shot is away; after that it
    // finishes the clip. A melee unit swings on regardless.
    if (!target || (role.IsRanged() && !target->IsAbleAtk(role) && !_throwIsLaunch))
        return fsm.ChangeActionState(State::Idle);

    fsm.Face(target->Position().x);
    // Frames can be skipped, so the test is "reached or passed": with a damage frame of 8, a jump
    // from 7 to 9 strikes at 9. The flag keeps it to one strike.
    if (!_isAction && fsm.PlayCurrentFrame() >= _actionFrame) Action(fsm);
}

// In the tables Atk follows itself only when the clip has played out. A swing cut short by a stun,
// a cast or death therefore strikes nothing here.
void AtkState::ExitState(BattleFsm& fsm, BattleStateType type) {
    // A damage frame beyond the clip's end still strikes once a swing.
    if (type == State::Atk && !_isAction && fsm.hatredRole) Action(fsm);
    fsm.atkingRole = {};
}

// Brings a changed attack speed into the swing already running; otherwise it would wait for the
// next PlayerAnimation.
void AtkState::Refresh(BattleFsm& fsm) {
    if (fsm.animation && fsm.currentState == this)
        fsm.animation->State(clipNames[Index(AnimationType::Atk)]).speed = fsm.battleRole->AtkSpeed();
}

void AtkState::Action(BattleFsm& fsm) {
    // The flags go up before the strike, so that if its consequences reach back into this machine
    // the swing already counts as spent.
    _isAction = true;
    if (fsm.battleRole->IsRanged()) _throwIsLaunch = true;
    fsm.battleRole->AtkAction(*fsm.hatredRole);
}

// With an empty table no trigger leads out of Die; only a direct ChangeActionState does.
DeadState::DeadState() : BattleState(State::Die, {}) {}

void DeadState::EnterState(BattleFsm& fsm) {
    fsm.Dead();
}

SkillState::SkillState() : BattleState(State::Skill, skillTransitions) {}

void SkillState::EnterState(BattleFsm& fsm) {
    // The command can be gone by the time the state is entered, and there is then nothing to wind
    // up.
    if (!PendingCast(fsm)) return fsm.ChangeActionState(State::Move);
    _isAction = false;
    fsm.skillForward = true;
    fsm.PlayerAnimation(AnimationType::Skill);
}

void SkillState::ActionState(BattleFsm& fsm) {
    BattleState::ActionState(fsm);
    BattleRole& role = *fsm.battleRole;
    const SkillCommand* cast = PendingCast(fsm);
    if (!cast || _isAction || fsm.PlayCurrentFrame() < role.Data().skillFrame) return;

    // The cast may change the command, so it is copied first.
    const SkillCommand command = *cast;
    // The cooldown starts when the skill goes off, not when the clip starts, so a cast broken off
    // before the skill frame leaves it untouched.
    command.skill->currentCd = Skills().GetCd(command.skill->skillId);
    fsm.skillForward = false;
    // Set before the cast, which may itself change this unit's state.
    _isAction = true;
    RealeaseSkill(*command.skill, role, command.targetRole.Get(), false);
}

void SkillState::ExitState(BattleFsm& fsm, BattleStateType) {
    // Dropped whether or not the skill went off. A command left here would satisfy HasSkillCommand
    // and pull the unit straight back from Move or Atk.
    fsm.battleRole->SetSkillCommand({});
    fsm.skillForward = false;
}

DizzinessState::DizzinessState() : BattleState(State::Dizziness, dizzinessTransitions) {}

void DizzinessState::EnterState(BattleFsm& fsm) {
    fsm.PlayerAnimation(AnimationType::Idle);
}

// The machine

void BattleFsm::Init() {
    Node& model = At("Model");
    _model = &model;
    _point = &At("Point");
    // May be null for a model without clips; the clip methods below each allow for that.
    animation = model.GetComponent<Animation>();
    renderers = model.GetComponentsInChildren<SpriteRenderer>();
    bowTransform = &At("Point/Bow");
    bloodTransform = &At("Point/Blood");
    headerTransform = &At("Point/Header");
    bodyTransform = &At("Point/Body");
    footTransform = &At("Point/Foot");
    battleRole = &Get<BattleRole>();
    // Entered directly, because on first setup there is no current state for ChangeActionState to
    // leave.
    currentState = _states[Index(State::Idle)];
    currentStateType = State::Idle;
    currentState->EnterState(*this);
}

void BattleFsm::UpdateAction() {
    currentState->Reason(*this);
    // `currentState` is read again here, so a state entered by Reason acts in the same frame. The
    // change may also have destroyed the unit, hence the check.
    if (!battleRole->IsDestroyed()) currentState->ActionState(*this);
}

// ExitState still sees the old type, EnterState the new one. EnterState may change state again:
// going from Move to Atk without a target ends in Idle, with `preBattleStateType` at Atk, not
// Move.
void BattleFsm::ChangeActionState(BattleStateType type) {
    preBattleStateType = currentStateType;
    currentState->ExitState(*this, type);
    currentState = _states[Index(type)];
    currentStateType = type;
    currentState->EnterState(*this);
    currentStateType = currentState->battleStateType;
}

void BattleFsm::PlayerAnimation(AnimationType type) {
    _currentAnimationType = type;
    if (!animation) return;
    const std::string_view name = clipNames[Index(type)];
    // Only attacks follow the unit's attack speed; the other clips are set back to normal speed.
    animation->State(name).speed = type == AnimationType::Atk ? battleRole->AtkSpeed() : 1;
    animation->Play(name);
}

int BattleFsm::PlayCurrentFrame() const {
    return animation ? AnimationManager::PlayCurrentFrame(animation->State(clipNames[Index(_currentAnimationType)]))
                     : 0;
}

// Without an Animation a clip counts as over at once, so Atk and Skill do not wait forever for an
// end.
bool BattleFsm::AnimationPlayOver() const {
    return !animation || AnimationManager::PlayOver(*animation, clipNames[Index(_currentAnimationType)]);
}

void BattleFsm::RefreshSpriteSort() {
    const int base = frontmostOrder - ToInt(battleRole->Position().y * orderPerUnitOfHeight);
    // A zombie stays grey; the tint is part of the sorting because both are set on every frame.
    Color tint = battleRole->isAlive ? Color::white : zombieTint;
    if (battleRole->IsYouhun()) tint = tint.WithAlpha(ghostAlpha);
    for (size_t i = 0; i < renderers.size(); ++i) {
        // Height 2 gives a base of 30000 - 6000 = 24000, and the pictures take 24000, 23999 and so
        // on. A height difference of 0.01 is worth 30 places, so units that far apart mix only if
        // the front one has more than 30 pictures.
        renderers[i]->order = base - static_cast<int>(i);
        renderers[i]->color = tint;
    }
}

void BattleFsm::Face(float x) {
    // The anchors turn with the model, so that shots leave from the hand that holds the bow.
    const bool left = x < battleRole->Position().x;
    // Taking the absolute value first makes repeated calls harmless: a scale of -1.2 stays -1.2
    // when facing left again. A target straight above or below counts as right.
    for (Node* part : {_model, _point}) part->scale.x = left ? -std::abs(part->scale.x) : std::abs(part->scale.x);
}

// Accepts null. What lets a unit see ghosts is having the passive, not being in ghost form at the
// moment.
bool BattleFsm::IsUsable(const BattleRole* role) const {
    return role && !role->IsDestroyed() && (!role->IsYouhun() || battleRole->Has(PassiveType::幽魂形态));
}

BattleRole* BattleFsm::RandomEnemyInRange(float range) const {
    const BattleRole& role = *battleRole;
    const RoleList near = role.GetBattle().RoleInRangeAll(role, range, role.OppositeCamp(), {.considerYouhun = true});
    return near.empty() ? nullptr : GameUtils::Pick(near);
}

// False without a target. It judges distance alone, so callers check separately whether the target
// can be seen or attacked.
bool BattleFsm::TargetInAtkRange() const {
    return hatredRole && GameUtils::InRange(*battleRole, *hatredRole, battleRole->AtkRange());
}

}  // namespace kelvarin
