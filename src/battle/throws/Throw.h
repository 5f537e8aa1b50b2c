#pragma once

#include "battle/Battle.h"
#include "data/skills/ThrowData.h"

namespace kelvarin {

class Battle;
class SpriteRenderer;

/// A projectile: an arrow, a bolt, a heal in flight, or a fallen unit's strength on its way to an ally. It flies at
/// its target's present position and acts when it gets there; the battle keeps it for use again.
class Throw : public Component {
public:
    /// A reflected shot that lands at once is sent back at once; after this many bounces within one frame it
    /// simply strikes.
    static constexpr int longestBounce = 16;

    void Init();
    void Show(Battle& battle, int throwId, BattleRole& role, BattleRole& target, const Shot& shot);
    void ShowAttr(Battle& battle, BattleRole& battleRole, BattleRole& targetRole, int attrPre);
    void ThrowRemove();

private:
    void Reset();
    void Launch();
    void ThrowToFly();
    Routine ThrowFly();
    /// Whether the flight is over.
    bool FlyStep();
    void HitTarget();
    void LinePosition();
    void RotatePosition();
    /// Straight toward where the target is now.
    void MoveStraight();
    void BezierPosition();
    Vec2 BezierCurve(Vec2 start, Vec2 target, Vec2 mid, float t);
    void FaceAlong(Vec2 from, Vec2 to);
    float WindFactor() const;
    float Speed() const;

    Battle* _battle = nullptr;
    SpriteRenderer* _spriteRenderer = nullptr;
    const AnyThrowData* _throwData = nullptr;
    bool _hit = false;
    int _fenlieDamage = 100;
    Ref<BattleRole> _role;
    Ref<BattleRole> _target;
    bool _isRef = false;
    Vec2 _birthPosition{0, 0};
    Vec2 _cPoint{0, 0};
    float _percentSpeed = 0;
    float _percent = 0;
    bool _isFenlie = false;
    int _skillId = 0;
    float _throwSpeed = 0;
    float _flyDistance = 0;
    int _attrPre = 0;
    ThrowBrand _throwBrand = ThrowBrand::攻击;
    /// How many times it has come straight back within this frame.
    int _bounces = 0;
};

/// Marks where a unit fell, until it is raised or the next fight begins.
class Grave : public Component {
public:
    void Init();
    void Show(BattleRole& battleRole);
    void Hide();
    const BattleRole* GetBattleRole() const { return _battleRole.Get(); }

private:
    SpriteRenderer* _spriteRenderer = nullptr;
    Ref<BattleRole> _battleRole;
};

}  // namespace kelvarin
