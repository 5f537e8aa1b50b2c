#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "data/Table.h"
#include "engine/core/IdleList.h"
#include "engine/scene/Node.h"
#include "framework/Singleton.h"

namespace kelvarin {

class Animation;
class AnimationPlayer;
class BattleRole;
struct AnimationState;

/// The drawing layer of an effect, by its name.
enum class SkillLayoutType { SkillLow, SkillHeight };

template <>
inline constexpr auto enumNames<SkillLayoutType> = Names("SkillLow", "SkillHeight");

/// Where on a unit an effect sits.
enum class SkillPosition { Foot, Body, Header, Blood, Bow };

template <>
inline constexpr size_t enumCount<SkillPosition> = 5;

/// Kept in the table; nothing reads it.
enum class SkillAnimationType { 目标点, 目标对象, 目标点方向, 目标对象方向 };

template <>
inline constexpr size_t enumCount<SkillAnimationType> = 4;

/// Where on a unit a pop-up sits; `None` leaves it where the unit stood.
enum class BattlePointType { None, Blood, Header, Body, Bow, Foot };

/// One effect of the table "Animation".
struct AnimationData {
    int animationId = 0;
    /// Its template is "Prefabs/Animation/Skill/" and this.
    std::string animationName;
    /// The frame at which the skill takes effect.
    int actionFrame = 0;
    SkillLayoutType skillLayoutType{};
    SkillPosition skillPosition{};
    SkillAnimationType skillAnimationType{};
};

/// The effects of skills: their table, and the players that show them, which are kept for use again.
class AnimationManager : public Singleton<AnimationManager> {
public:
    void Init() { LoadAnimationCsv(); }
    void LoadAnimationCsv();

    const Table<AnimationData>& AnimationDatas() const { return _skillAnimationDatas; }
    const AnimationData& GetAnimationData(int animationId) const { return _skillAnimationDatas[animationId]; }
    /// One that waits in the pool, or a new one, under `parent`. It shows when it plays.
    AnimationPlayer& CreateAnimationPlayer(int animationId, Node& parent);
    void EnterAnimationPlayerPool(int animationId, AnimationPlayer& animationPlayer);
    bool IsInPool(const AnimationPlayer& animationPlayer) const;
    /// Puts every effect that plays under the effect node back in the pool.
    void Reset();
    /// Forgets the pool and the node, as a new battle scene comes.
    void Clear();

    /// The frame that a clip has reached.
    static int PlayCurrentFrame(const AnimationState& state);
    static bool PlayOver(Animation& animation, std::string_view stateName);

    Node* Effect() const { return _effect.Get(); }
    void SetEffect(Node& effect) { _effect = &effect; }

private:
    Table<AnimationData> _skillAnimationDatas{"Animation"};
    std::unordered_map<int, IdleList<AnimationPlayer>> _animationPlayerPool;
    Ref<Node> _effect;
};

inline AnimationManager& Animations() {
    return AnimationManager::Instance();
}

/// What a skill does when its effect reaches the action frame. It holds the units by `Ref`, so that it does nothing
/// once its caster is gone, and it is small enough to be kept without allocating.
struct EffectAction {
    void (*land)(int skillId, BattleRole& caster, BattleRole* target) = nullptr;
    int skillId = 0;
    Ref<BattleRole> caster;
    Ref<BattleRole> target;

    void operator()() const {
        if (land && caster) land(skillId, *caster, target.Get());
    }
};

/// Plays one effect and, at its action frame, what the skill does.
class AnimationPlayer : public Component {
public:
    int AnimationId() const { return _animationId; }

    void Init(int animationId);
    void SetLayout(SkillLayoutType layoutType);
    void Play(const EffectAction& action);
    void Update() override;

private:
    int _animationId = 0;
    Animation* _animation = nullptr;
    int _actionFrame = 0;
    EffectAction _action;
    bool _isAction = false;
};

}  // namespace kelvarin
