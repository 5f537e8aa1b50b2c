#pragma once

#include <memory>
#include <vector>

#include "battle/BattleResult.h"
#include "battle/DistanceTable.h"
#include "battle/units/BattleRole.h"
#include "data/cities/BattleData.h"
#include "data/player/Resource.h"
#include "engine/core/IdleList.h"

namespace kelvarin {

class BattleCanvasCtrl;
class Grave;
class SpriteRenderer;
class Throw;

/// What a range query around a unit takes in.
struct RangeQuery {
    /// Whether the unit itself is in the answer; it always is when this is set, wherever it stands.
    bool hasSelf = false;
    /// Only those whom this halo may reach; null for all.
    const HaloData* haloData = nullptr;
    /// Leaves the fallen out.
    bool isActive = true;
    /// Leaves ghosts out.
    bool considerYouhun = false;
};

/// What a shot carries, besides who shoots at whom.
struct Shot {
    int throwId = 0;
    /// In percent of a normal hit.
    int fenlieDamage = 100;
    bool isFenlie = false;
    /// Cast on arrival instead of striking, when above 0.
    int skillId = 0;
    bool isRef = false;
};

/// The revival that a side waits for: drawn for one of its revivers, and not yet landed.
struct AwaitedRevival {
    Ref<BattleRole> reviver;
    const Skill* skill = nullptr;
};

/// The one battlefield of the game, used again for every fight: it sets the two sides up, runs the frames, chooses the
/// skills, brings in summons and the revived, and settles the outcome.
class Battle : public Component {
public:
    // Set-up
    void Init();
    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }
    void BattleBegin(const BattleData& battleData);
    void BattleInit(const BattleData& battleData);
    void ResetBattle();
    void ClearData();
    void LoadEnemy(const std::vector<Armies>& enemies);
    void LoadActors();
    BattleRole& CreateActor(const std::shared_ptr<Role>& role);
    BattleRole& CreateActor(int roleId, int level);
    BattleRole& CreateEnemy(int roleId, int level, float size, int experience);
    BattleRole& CreateBaseRole(int roleId, Camp camp);
    /// Joins the list of its side, under that side's node.
    void AddRole(BattleRole& battleRole);
    /// Leaves the list of its side; the unit itself is not touched.
    void RemoveRole(BattleRole& battleRole);
    /// Leaves the fight for good: out of its list, and destroyed.
    void DestroyRole(BattleRole& battleRole);
    void SetRolePosition(BattleRole& battleRole);
    /// Moves a unit that stands partly beside the field in.
    void KeepInView(BattleRole& battleRole) const;
    void SetCameraPosition();
    /// The id of the next unit.
    int SetRoleIndex() { return roleIndex++; }
    void RefreshEnemyRaceType();
    void RefreshEnemyDefType();
    void RefreshEnemyValue();

    // The frame, and choosing skills
    void Update() override;
    void RefreshActiveRoles();
    /// Fills every unit's row of the distance table; the frame does it first thing in the unit pass.
    void MeasureDistances();
    void BattleRoleUpdate();
    void FindRoleSkill(BattleRole& battleRole);
    void BattlePause() { _isPause = true; }
    void BattlePauseRemove() { _isPause = false; }
    void Pause() { _isPause = true; }
    void PauseRemove() { _isPause = false; }

    // What the field looks like in this frame
    /// The living units of a side, as they stood when the frame began. Ghosts are left out when asked.
    RoleList GetActiveRoles(Camp camp, bool considerYouhun = false) const;
    RoleList GetUnActiveRoles(Camp camp) const;
    /// Units of a side around `role`, fallen ones too when the query allows them.
    RoleList RoleInRangeAll(const BattleRole& role, float range, Camp camp, const RangeQuery& query = {}) const;
    int RoleInRangeAllCount(const BattleRole& role, float range, Camp camp, const RangeQuery& query = {}) const;
    int GetRoleCount(Camp camp) const;
    /// How many living units of the other side swing at it.
    int AtkBattleRoleCount(const BattleRole& targetRole) const;
    bool HasNotYouhunRole(Camp camp) const;
    bool AllYouhunActive() const;
    /// Every unit of a side, alive or not, in the order they came.
    const std::vector<BattleRole*>& Units(Camp camp) const { return camp == Camp::我方 ? _actors : _enemies; }

    // The end of a fight
    void BattleLose();
    void BattleWin();
    void BattleLeave();
    void BattleEnd();
    ResourceConsume RefreshArmy(bool autoZhaomu);
    std::vector<int> ToAliveArmyIds(const std::vector<int>& roleIds) const;
    void GetExperience(const BattleExperience& battleExperience);
    void ArmyLevelUp(int roleId);
    void ResetSpecial();

    // Summons, revival, graves and projectiles
    void Call(BattleRole& role, int skillId);
    void Reborn(int skillId, BattleRole& role, std::vector<BattleRole*> rebornRoles);
    void RebornAction(BattleRole* role);
    void CreateGrave(BattleRole* battleRole);
    void HideGrave(BattleRole* battleRole);
    void HideAllGrave();
    void GraveClear();
    Throw& GetThrow();
    void CreateThrow(BattleRole& battleRole, BattleRole& targetRole, const Shot& shot);
    void AddThrowPools(Throw& thrown);
    void RemoveAllThrows();
    void AttrTransfer(BattleRole& battleRole);
    void CreateAttrThrow(BattleRole& battleRole, BattleRole& targetRole, int attrPre);

    // Read-only
    const kelvarin::BattleData& BattleData() const { return _battleData; }
    kelvarin::BattleCanvasCtrl& BattleCanvasCtrl() const { return *_battleCanvasCtrl; }
    bool IsPause() const { return _isPause; }
    bool IsOver() const { return _battleIsOver; }
    bool IsTraining() const { return _battleData.battleType == BattleType::木桩; }
    /// Whether a revival of the side is on its way, so that its other revivers wait for it.
    bool IsReborning(Camp camp) const;
    size_t FlyingThrowCount() const { return _flyingThrows.size(); }
    /// How many distances the table holds: it goes by the units on the field, not by their ids.
    size_t DistanceCount() const { return _distances.Size(); }
    /// The middle of the field, in world units. It spans twice this each way from the origin.
    Vec2 CenterPoint() const { return _centerPoint; }

    /// Living and fallen units of each side, rebuilt at the start of every frame.
    std::vector<BattleRole*> activeActors;
    std::vector<BattleRole*> activeEnemies;
    std::vector<BattleRole*> unactiveActors;
    std::vector<BattleRole*> unactiveEnemies;
    /// The id that the next unit receives.
    int roleIndex = 0;

private:
    std::vector<BattleRole*>& List(Camp camp) { return camp == Camp::我方 ? _actors : _enemies; }
    Routine FindSkill(Camp camp);
    Routine CallRole(Ref<BattleRole> role, int skillId);
    Routine RebornRoles(int skillId, Ref<BattleRole> role, std::vector<Ref<BattleRole>> rebornRoles);
    void StartFight();
    void SettleRewards(BattleReward& battleReward);
    void GuajiWin(const BattleReward& battleReward);

    kelvarin::BattleData _battleData;
    std::vector<BattleRole*> _enemies;
    std::vector<BattleRole*> _actors;
    IdleList<Throw> _throwPools;
    std::vector<Ref<Throw>> _flyingThrows;
    IdleList<Grave> _gravePools;
    Node* _actorTransform = nullptr;
    Node* _enemyTransform = nullptr;
    Node* _throwPoolTransform = nullptr;
    Node* _graveTransform = nullptr;
    Node* _backgroundTransform = nullptr;
    SpriteRenderer* _backgroundSprite = nullptr;
    Vec2 _centerPoint{0, 0};
    DistanceTable _distances;
    kelvarin::BattleCanvasCtrl* _battleCanvasCtrl = nullptr;
    bool _battleIsOver = false;
    bool _isPause = false;
    AwaitedRevival _actorReborning;
    AwaitedRevival _enemyReborning;
    float _guajiSaveTime = 0;
    float _guajiSaveIntervalTime = 5;
};

}  // namespace kelvarin
