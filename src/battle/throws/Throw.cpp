/*
 * Carries a shot from the shooter's bow point to wherever its target stands now, and settles it
 * there as an attack, a skill cast or a gain in attributes. Show and ShowAttr clear the object,
 * fill it in and call Launch, which either lands the shot at once or starts a routine that takes a
 * FlyStep per frame. HitTarget settles the effect and hands the object back to the battle; a
 * reflected shot instead goes through Show again with the two units swapped. Init must come first,
 * because clearing writes through the renderer it finds. Graves are simple markers shown where a
 * unit fell.
 */
#include "battle/throws/Throw.h"

#include "battle/BattleManager.h"
#include "battle/skills/Skill.h"
#include "data/roles/RoleManager.h"
#include "data/skills/SkillManager.h"
#include "data/skills/ThrowManager.h"
#include "engine/core/Random.h"
#include "engine/world/SpriteRenderer.h"

namespace kelvarin {

namespace {

/// Nearer than this to its target, a shot lands without flying.
constexpr float pointBlank = 0.3f;
/// A curving shot lands this close.
constexpr float curveArrival = 0.1f;
constexpr float stillLength = 1e-5f;
/// What an attribute transfer flies like, and what it looks like.
constexpr int attrThrowId = 1;
constexpr int attrSpriteId = 25;
/// The sorting order of graves: they lie under everyone, the lower ones in front.
constexpr int graveOrder = 5000;

}  // namespace

void Throw::Init() {
    _spriteRenderer = &Get<SpriteRenderer>();
}

// Ends a flight still running and clears what the last shot left behind, since the same object is
// used again. `_bounces` is left alone, so both callers set it themselves.
void Throw::Reset() {
    StopRoutines();
    _battle = nullptr;
    _role = {};
    _target = {};
    _throwData = nullptr;
    _spriteRenderer->sprite = nullptr;
    _isRef = false;
    _isFenlie = false;
    _throwBrand = ThrowBrand::攻击;
    _flyDistance = 0;
    _birthPosition = {0, 0};
    GetNode().position = {0, 0};
    GetNode().rotation = 0;
    _hit = false;
    _skillId = 0;
    _throwSpeed = 0;
    _fenlieDamage = 100;
    _attrPre = 0;
    _percent = 0;
    _percentSpeed = 0;
}

void Throw::Show(Battle& battle, int throwId, BattleRole& role, BattleRole& target, const Shot& shot) {
    // A shot sent back keeps count of its returns within this frame; any other starts afresh.
    const int bounces = shot.isRef ? _bounces : 0;
    Reset();
    _bounces = bounces;
    _battle = &battle;
    _role = &role;
    _target = &target;
    _isRef = shot.isRef;
    _throwData = &Throws().throwDatas[throwId];
    _spriteRenderer->sprite = &Throws().GetThrowSprite(throwId);
    _isFenlie = shot.isFenlie;
    _fenlieDamage = shot.fenlieDamage;
    _skillId = shot.skillId;
    // A unit's own throw speed wins when it is above 0; otherwise the speed listed for this throw
    // counts.
    const float ownSpeed = Roles().ThrowSpeed(role.RoleId());
    _throwSpeed = ownSpeed > 0 ? ownSpeed : Throws().GetThrowSpeed(throwId);
    Launch();
}

void Throw::ShowAttr(Battle& battle, BattleRole& battleRole, BattleRole& targetRole, int attrPre) {
    Reset();
    _bounces = 0;
    _battle = &battle;
    _role = &battleRole;
    _target = &targetRole;
    _throwData = &Throws().throwDatas[attrThrowId];
    _spriteRenderer->sprite = &Throws().GetThrowSprite(attrSpriteId);
    // Set after Reset, which puts the brand back to 攻击. With this brand WindFactor stays at 1, and
    // HitTarget skips both the reflection and the comparison of camps.
    _throwBrand = ThrowBrand::传承;
    _attrPre = attrPre;
    _throwSpeed = Throws().GetThrowSpeed(attrThrowId);
    Launch();
}

void Throw::Launch() {
    _birthPosition = _role->fsm->bowTransform->WorldPosition();
    GetNode().position = _birthPosition;
    if (!_target) return ThrowRemove();
    // Such a shot lands without the node being shown or a routine started. The check also keeps
    // ThrowToFly from dividing by a distance of zero.
    if (glm::distance(_birthPosition, _target->Position()) <= pointBlank) return HitTarget();
    ThrowToFly();
}

void Throw::ThrowRemove() {
    StopRoutines();
    if (_battle) _battle->AddThrowPools(*this);
    GetNode().SetActive(false);
}

// The lead in passive value becomes a percentage around 100: a shooter with 20 against a target
// with 50 gives (20 - 50 + 100) / 100 = 0.7 of the speed. A unit that is gone counts as 0.
float Throw::WindFactor() const {
    if (_throwBrand == ThrowBrand::传承) return 1;
    const int shooter = _role ? _role->GetPassiveValue(PassiveType::风之领域) : 0;
    const int target = _target ? _target->GetPassiveValue(PassiveType::风之领域) : 0;
    return ToFloat(shooter - target + 100) / 100;
}

float Throw::Speed() const {
    return _throwSpeed * WindFactor();
}

void Throw::ThrowToFly() {
    const Vec2 target = _target->Position();
    const Vec2 shooter = _role->Position();
    const auto curveFrom = [&](float speed) {
        // Progress per second along the curve, fixed at launch: speed 3 over a distance of 6 gives
        // 0.5, so the flight lasts at most two seconds even if the target walks away.
        _percentSpeed = speed / glm::distance(_birthPosition, target);
        _percent = 0;
    };

    std::visit(
        [&]<class Data>(const Data& data) {
            if constexpr (std::is_same_v<Data, ThrowLineData>) {
                FaceAlong(GetNode().position, target);
            } else if constexpr (std::is_same_v<Data, ThrowRotateData>) {
                GetNode().rotation = 0;
            } else if constexpr (std::is_same_v<Data, ThrowBezierData>) {
                curveFrom(Speed());
                // The bend depends on the diagonal. From (0, 0) to (3, 4) both comparisons are
                // true, so the control point takes -offsetX; to (-3, 4) they differ and it takes
                // +offsetX.
                const bool rising = _birthPosition.x < target.x;
                const bool right = _birthPosition.y < target.y;
                _cPoint = {shooter.x + (rising == right ? -data.offsetX : data.offsetX), shooter.y + data.offsetY};
            } else {
                curveFrom(_throwBrand == ThrowBrand::攻击 ? data.speed * WindFactor() : _throwSpeed);
                // The sideways bend is drawn anew for each launch: an offsetX of 1.5 puts the
                // control point anywhere from 3 left to 3 right of the shooter.
                _cPoint = {shooter.x + Random::Float(-2 * data.offsetX, 2 * data.offsetX), shooter.y + data.offsetY};
            }
        },
        *_throwData);

    GetNode().SetActive(true);
    StartRoutine(ThrowFly());
}

Routine Throw::ThrowFly() {
    for (;;) {
        if (!_battle->IsPause() && FlyStep()) co_return;
        co_await NextFrame{};
        // Only the returns of one frame count: a return that lands in its first step is still of the frame before.
        _bounces = 0;
    }
}

// Moves the shot once, then tests for landing. If either unit is gone, the shot is removed without
// any effect.
bool Throw::FlyStep() {
    if (_hit || !_target || !_role) {
        ThrowRemove();
        return true;
    }

    const bool curves =
        std::holds_alternative<ThrowBezierData>(*_throwData) || std::holds_alternative<ThrowAutoData>(*_throwData);
    if (std::holds_alternative<ThrowLineData>(*_throwData)) {
        LinePosition();
    } else if (std::holds_alternative<ThrowRotateData>(*_throwData)) {
        RotatePosition();
    } else {
        BezierPosition();
    }

    const Vec2 target = _target->Position();
    const Vec2 position = GetNode().position;
    // At `_percent` 1 the curve ends on the target itself, so this holds by then at the latest.
    // Straight shots have only the height test below.
    const bool arrived = curves && glm::distance(position, target) < curveArrival;
    // It counts as there once it has passed its target's height.
    const bool passed = _role->Position().y > target.y ? position.y < target.y : position.y > target.y;
    // With the shooter at height 5 and the target at 2, a straight shot at 2.1 flies on and one at
    // 1.98 lands.
    if (!arrived && !passed) return false;
    HitTarget();
    return true;
}

void Throw::LinePosition() {
    MoveStraight();
    // Measured from the birth point, not from the shot, so the angle stays steady while the
    // remaining gap shrinks to nothing.
    FaceAlong(_birthPosition, _target->Position());
}

void Throw::RotatePosition() {
    MoveStraight();
    GetNode().rotation += std::get<ThrowRotateData>(*_throwData).rotateSpeed;
}

void Throw::MoveStraight() {
    // Read again in each step, so a change in either unit's wind passive alters a straight shot in
    // mid-flight.
    const float speed = Speed();
    const Vec2 position = GetNode().position;
    const Vec2 way = _target->Position() - position;
    const float length = glm::length(way);
    const Vec2 direction = length > stillLength ? way / length : Vec2{0, 0};
    // The step is not cut to the remaining way: speed 6 over 0.05 seconds moves 0.3 even with 0.2
    // left. Passing the target like this is what the height test in FlyStep looks for.
    GetNode().position = position + speed * direction * Time::Delta();
    _flyDistance += speed * Time::Delta();
}

void Throw::BezierPosition() {
    _percent = Clamp01(_percent + _percentSpeed * Time::Delta());
    GetNode().position = BezierCurve(_birthPosition, _target->Position(), _cPoint, _percent);
    _flyDistance += Time::Delta();
}

Vec2 Throw::BezierCurve(Vec2 start, Vec2 target, Vec2 mid, float t) {
    t = Clamp01(t);
    // Two points slide along the legs and the result slides between them. For (0, 0), (2, 4), (4,
    // 0) at t 0.5, a is (1, 2), b is (3, 2) and the shot is at (2, 2). The line from a to b is the
    // curve's tangent, hence the facing.
    const Vec2 a = start + (mid - start) * t;
    const Vec2 b = mid + (target - mid) * t;
    FaceAlong(a, b);
    return a + (b - a) * t;
}

void Throw::FaceAlong(Vec2 from, Vec2 to) {
    GetNode().rotation = GameUtils::VectorRotationAngle(from, to);
}

void Throw::HitTarget() {
    // Both units are bound before anything else because a reflection runs Reset, which empties
    // `_role` and `_target`. Callers make sure that both are set.
    BattleRole& shooter = *_role;
    BattleRole& target = *_target;

    if (_throwBrand == ThrowBrand::传承) {
        target.PlayerBattleSpecial(BattleSpecialType::传承);
        target.AttrUp(_attrPre, shooter);
    } else {
        // Two reflecting units within point-blank range would call Show and HitTarget in turn
        // without end; the limit stops that, and past it no chance is rolled.
        if (_bounces < longestBounce && GameUtils::IsInRate(target.GetPassiveValue(PassiveType::弹道反弹))) {
            target.PlayerBattleSpecial(BattleSpecialType::弹反);
            ++_bounces;
            // Taken out before Show, whose Reset drops `_throwData`. Returning here skips the
            // removal below, as the object is already on its new flight.
            const int throwId = std::visit([](const ThrowData& data) { return data.throwId; }, *_throwData);
            return Show(*_battle, throwId, target, shooter,
                        {.throwId = throwId,
                         .fenlieDamage = _fenlieDamage,
                         .isFenlie = _isFenlie,
                         .skillId = _skillId,
                         .isRef = true});
        }

        // Camps are compared on landing, not at launch. A reflected shot ignores the result, so it
        // works on whoever sent it.
        const bool acrossSides = shooter.camp != target.camp;
        if (_skillId <= 0) {
            if (_isRef || acrossSides) {
                // The passive pays for the way flown: a value of 5 after a straight flight of 4
                // passes 20. A point-blank hit has flown 0 and earns nothing, and a reflected shot
                // counts from 0 again.
                const int expand = Product(shooter.GetPassiveValue(PassiveType::弹道距离攻击), ToInt(_flyDistance));
                BattleManager::NormalAtk(shooter, target, _fenlieDamage, true, _isFenlie, expand);
            }
        } else {
            // Healing works only on the shooter's own side and other skills only on the opposite
            // one, unless the shot was reflected.
            const bool heals = Skills().GetSkillType(_skillId) == SkillType::Recover;
            if (_isRef || (heals ? !acrossSides : acrossSides)) RealeaseSkill(_skillId, shooter, &target, false);
        }
    }
    _hit = true;
    // Handed back last, so the battle cannot give this object out for another shot while its own
    // hit is still being settled.
    ThrowRemove();
}

void Grave::Init() {
    _spriteRenderer = &Get<SpriteRenderer>();
}

void Grave::Show(BattleRole& battleRole) {
    _spriteRenderer->sprite = &Roles().CreateGraveSprite();
    GetNode().SetWorldPosition(battleRole.GetNode().WorldPosition());
    // Reads the position set just above. Height 2 gives 5000 - 200 = 4800 and height -2 gives
    // 5200, so the lower grave is drawn over the higher one.
    _spriteRenderer->order = graveOrder - ToInt(100 * GetNode().WorldPosition().y);
    _battleRole = &battleRole;
    GetNode().SetActive(true);
}

void Grave::Hide() {
    // Lets go of the unit, so GetBattleRole no longer names it while the grave is hidden.
    _battleRole = {};
    GetNode().SetActive(false);
}

}  // namespace kelvarin
