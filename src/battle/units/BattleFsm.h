#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/scene/Node.h"

namespace kelvarin {

class Animation;
class BattleFsm;
class BattleRole;
class SpriteRenderer;

enum class BattleStateType { Idle, Move, Atk, Skill, Die, Dizziness };

enum class BattleTriggerType {
    NoHp,
    InAtkRange,
    NotInAtkRange,
    ActionOver,
    HasHatredRole,
    NoHatredRole,
    HasSkillCommand,
    HasDizziness,
    NotDizziness,
    NotSkillTarget
};

/// The clips that every unit model has, by these names.
enum class AnimationType { Idle, Move, Atk, Skill };

/// Standing or walking: the only states in which a ghost is one.
constexpr bool IsAtLarge(BattleStateType type) {
    return type == BattleStateType::Idle || type == BattleStateType::Move;
}

/// Whether a trigger holds for a unit at this moment.
bool HandleTrigger(BattleTriggerType trigger, const BattleFsm& fsm);

/// One state of a unit: what it does on entering, in each frame and on leaving, and where its triggers lead.
class BattleState {
public:
    /// One row of a state's table: where the unit goes when the trigger holds.
    struct Transition {
        BattleTriggerType trigger;
        BattleStateType next;
    };

    BattleState(BattleStateType type, std::span<const Transition> transitions)
        : battleStateType(type), _transitions(transitions) {}
    virtual ~BattleState() = default;

    const BattleStateType battleStateType;

    virtual void EnterState(BattleFsm&) {}
    /// Each frame, after the transitions were tested.
    virtual void ActionState(BattleFsm& fsm);
    /// `type` is the state that comes next.
    virtual void ExitState(BattleFsm&, BattleStateType /*type*/) {}
    /// A buff has come or gone.
    virtual void Refresh(BattleFsm&) {}

    /// Changes to where the first trigger that holds leads, and says whether one did.
    bool Reason(BattleFsm& fsm) const;

private:
    std::span<const Transition> _transitions;
};

/// Standing: the unit picks an enemy to go for, near ones first.
class IdleSatte final : public BattleState {
public:
    IdleSatte();
    void EnterState(BattleFsm& fsm) override;
    void ActionState(BattleFsm& fsm) override;
};

/// Walking to the chosen enemy, or flashing to it for a unit that can.
class MoveState final : public BattleState {
public:
    MoveState();
    void EnterState(BattleFsm& fsm) override;
    void ActionState(BattleFsm& fsm) override;
};

/// Striking or shooting at the chosen enemy, once a swing.
class AtkState final : public BattleState {
public:
    AtkState();
    void EnterState(BattleFsm& fsm) override;
    void ActionState(BattleFsm& fsm) override;
    void ExitState(BattleFsm& fsm, BattleStateType type) override;
    void Refresh(BattleFsm& fsm) override;

private:
    /// Strikes or shoots, once a swing.
    void Action(BattleFsm& fsm);

    int _actionFrame = 0;
    bool _isAction = false;
    bool _throwIsLaunch = false;
};

/// Falling: the unit rises again if a passive lets it, and otherwise leaves the fight.
class DeadState final : public BattleState {
public:
    DeadState();
    void EnterState(BattleFsm& fsm) override;
};

/// Casting the skill that the battle chose for the unit.
class SkillState final : public BattleState {
public:
    SkillState();
    void EnterState(BattleFsm& fsm) override;
    void ActionState(BattleFsm& fsm) override;
    void ExitState(BattleFsm& fsm, BattleStateType type) override;

private:
    bool _isAction = false;
};

/// Stunned: the unit stands still until the stun wears off.
class DizzinessState final : public BattleState {
public:
    DizzinessState();
    void EnterState(BattleFsm& fsm) override;
};

/// A unit's mind: in each frame it tests the triggers of its state, changes state on the first that holds, and acts.
/// It also holds the unit's model: its clips, its pictures and the points that effects and bars hang from.
class BattleFsm : public Component {
public:
    Animation* animation = nullptr;
    BattleRole* battleRole = nullptr;
    /// Whom it is after; empty while it stands idle.
    Ref<BattleRole> hatredRole;
    /// Whom it swings at, while it attacks.
    Ref<BattleRole> atkingRole;
    BattleState* currentState = nullptr;
    BattleStateType preBattleStateType = BattleStateType::Idle;
    BattleStateType currentStateType = BattleStateType::Idle;
    /// Every picture under "Model", in the order of the tree.
    std::vector<SpriteRenderer*> renderers;
    Node* bowTransform = nullptr;
    Node* bloodTransform = nullptr;
    Node* headerTransform = nullptr;
    Node* bodyTransform = nullptr;
    Node* footTransform = nullptr;
    /// From entering the skill state until the skill goes off.
    bool skillForward = false;
    bool isDie = false;

    void Init();
    void UpdateAction();
    void ChangeActionState(BattleStateType type);
    void PlayerAnimation(AnimationType type);
    /// The frame that the clip has reached.
    int PlayCurrentFrame() const;
    bool AnimationPlayOver() const;
    /// Places the pictures in depth by height on the field, and shows a ghost, or a zombie, as one.
    void RefreshSpriteSort();
    /// Turns the model toward `x`.
    void Face(float x);

    // Death and what may follow it
    void Dead();
    void DeadRealeaseSkill();
    bool HasBingdu() const;
    void Reborn(BattleRole& role);

    // What the states ask
    /// Present, and visible to this unit: a ghost only to a ghost.
    bool IsUsable(const BattleRole* role) const;
    /// A random living enemy within that range, ghosts left out; null when there is none.
    BattleRole* RandomEnemyInRange(float range) const;
    bool TargetInAtkRange() const;

private:
    IdleSatte _idle;
    MoveState _move;
    AtkState _atk;
    DeadState _die;
    SkillState _skill;
    DizzinessState _dizziness;
    /// By `BattleStateType`.
    std::array<BattleState*, 6> _states{&_idle, &_move, &_atk, &_skill, &_die, &_dizziness};
    AnimationType _currentAnimationType = AnimationType::Idle;
    Node* _model = nullptr;
    Node* _point = nullptr;
};

}  // namespace kelvarin
