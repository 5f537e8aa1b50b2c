#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "battle/DistanceTable.h"
#include "battle/skills/Skill.h"
#include "battle/units/BattleFsm.h"
#include "battle/units/BattleSpecialType.h"
#include "battle/units/BuffSet.h"
#include "battle/units/HaloSet.h"
#include "battle/units/PassiveSet.h"
#include "engine/core/ScratchList.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

class Battle;
class BattleRole;
class BloodItem;

/// The answer to a question about the field. It is good for this frame only.
using RoleList = ScratchList<BattleRole*>;

/// Marks a unit that is here only for a time: summoned, or raised by a skill that does not last.
struct CallInfo {
    int skillId = 0;
    Ref<BattleRole> callRole;
    /// The seconds left.
    float callDuration = 0;
};

/// How much longer a unit counts as carrying the buffs of a skill.
struct BuffDurationTime {
    int skillId = 0;
    float duration = 0;
};

enum class DamageShowType { Damage, Recover, Critical };

/// A number to float up from a unit.
struct DamageItemContainer {
    BattleRole* role = nullptr;
    DamageShowType damageShowType{};
    /// Below 0 for damage.
    int value = 0;
};

/// One unit of a fight: who it is, how strong it is at this moment, and what befalls it. What it does next is up to the
/// `BattleFsm` beside it.
class BattleRole : public Component {
public:
    /// Unique within a fight.
    int id = 0;
    Camp camp = Camp::我方;
    /// How far its figure is drawn beside where it stands, in world units, to keep a wide one wholly on the field.
    float drawnShift = 0;
    DistanceTable::Row positionDic;
    BattleFsm* fsm = nullptr;

    int hp = 0;
    int maxHp = 0;
    // Without buffs, halos and the passives of the fight.
    int atk = 0;
    int def = 0;
    /// World units a second.
    float speed = 0;
    /// The pace at which the attack clip plays.
    float atkSpeed = 0;
    float atkRange = 0;

    /// False for a zombie. For whether it has fallen, see `IsDead`.
    bool isAlive = true;
    /// The seconds until it can blink again.
    float flashCd = 0;
    /// What it is worth as an enemy; 0 for its role's own.
    int experience = 0;
    /// Who struck it last, and so counts as its killer. Splash and reflected damage leave nobody.
    Ref<BattleRole> atkRole;
    std::optional<CallInfo> callInfo;
    std::vector<std::unique_ptr<Skill>> skills;
    std::vector<BuffDurationTime> buffDurationTimes;
    BuffSet buffs;

    // Setting up
    void Init(int roleId);
    /// The hero or a recruited hero, who may have the shape of another role.
    void LoadRole(std::shared_ptr<kelvarin::Role> role);
    void LoadRole(int roleId, int level, bool isEnemy);
    /// Starts what it does by the clock. The battle calls this once the unit is complete and stands in its place.
    void StartAutoActions();
    /// Takes on the attributes of its new level, in full health.
    void LevelUp();
    /// Gains that many percent of another unit's strength.
    void AttrUp(int attrUp, const BattleRole& role);

    // Who it is
    Battle& GetBattle() const { return *_battle; }
    /// The role whose model it has.
    int RoleId() const { return _data->roleId; }
    const RoleData& Data() const { return *_data; }
    /// Null for troops, enemies and summons.
    const kelvarin::Role* Role() const { return _role.get(); }
    bool IsPlayer() const { return _role && _role->IsPlayer(); }
    bool IsRanged() const { return _data->throwId > 0; }
    int Level() const { return _level; }
    kelvarin::RaceType RaceType() const { return _raceType; }
    kelvarin::AtkType AtkType() const { return _atkType; }
    kelvarin::DefType DefType() const { return _defType; }
    Camp OppositeCamp() const { return Opposite(camp); }
    /// Where its feet are. The field lies at the world's origin.
    Vec2 Position() const { return GetNode().position; }
    BloodItem* GetBloodItem() const { return _bloodItem.Get(); }

    void SetRoleCamp(Camp side) { camp = side; }
    void SetHp(int value) { hp = value; }
    void SetRaceType(kelvarin::RaceType type) { _raceType = type; }
    void SetDefType(kelvarin::DefType type) { _defType = type; }
    void SetBloodItem(Ref<BloodItem> bloodItem) { _bloodItem = bloodItem; }

    // How strong it is at this moment
    int Atk() const;
    int Def() const;
    float Speed() const;
    float AtkSpeed() const;
    float AtkRange() const;
    /// In whole percent.
    int HpRate() const { return ToInt(ToFloat(hp) / ToFloat(maxHp) * 100); }
    int Dodge() const { return Sum(GetPassiveValue(PassiveType::闪避), GetHaloValue(HaloType::闪避)); }
    int Hit() const { return Sum(GetPassiveValue(PassiveType::命中), GetHaloValue(HaloType::命中)); }
    int Critical() const { return Sum(GetPassiveValue(PassiveType::暴击), GetHaloValue(HaloType::暴击)); }
    int DefCritical() const { return Sum(GetPassiveValue(PassiveType::暴击防御), GetHaloValue(HaloType::暴击防御)); }
    int Drain() const;

    // How it stands
    bool IsDead() const { return fsm->isDie; }
    /// A ghost is one only while it stands or walks.
    bool IsYouhun() const { return Has(PassiveType::幽魂形态) && IsAtLarge(fsm->currentStateType); }
    /// Whether `role` can attack it.
    bool IsAbleAtk(const BattleRole& role) const;
    bool HasMomian() const { return GetBuffValue(BuffType::魔法免疫) > 0; }
    /// Whether it is proof against becoming a zombie.
    bool HasKangti() const;
    bool IsFlash() const { return flashCd <= 0 && Has(PassiveType::瞬移); }
    /// Whether it is in a duel: it has 决斗, and its target is after it in turn.
    bool IsBattle() const;
    bool IsBattle(const BattleRole& targetRole) const { return fsm->hatredRole == &targetRole && IsBattle(); }

    // Passives
    const PassiveSet& Passives() const { return _passive; }
    int GetPassiveValue(PassiveType type) const { return _passive.Value(type); }
    bool Has(PassiveType type) const { return GetPassiveValue(type) > 0; }
    const Passive* GetPassive(PassiveType type) const { return _passive.Find(type); }
    /// 0 for a kind that it lacks.
    int GetPassiveRate(PassiveType type) const;
    /// The value of one of the 生命值低于指定值 kinds while the unit is hurt enough for it, and otherwise 0.
    int GetLowHpValue(PassiveType type) const;
    void RemovePassive(PassiveType type) { _passive.Remove(type); }
    std::span<const Passive> TriggerSkillPassive() const { return _triggerSkillPassive; }
    std::span<const Passive> AddBuffPassive() const { return _addBuffPassive; }

    // Buffs
    int GetBuffValue(BuffType type) const { return buffs.Value(type); }
    bool HasBuffSkillId(int skillId) const;
    void AddBuff(const BuffData& buffData);
    void AddBuffs(std::span<const BuffData> buffDatas);
    void AddSkillBuff(const BuffSkillData& buffSkillData);
    void ClearBuff() { buffs = {}; }

    // Halos: those that it spreads, and those that reach it
    std::span<const HaloData* const> HaloDatas() const { return _haloDatas; }
    void AddHaloData(const HaloData& haloData) { _haloDatas.push_back(&haloData); }
    /// Spreads its halos for this frame.
    void RefreshHalo();
    /// Every unit is one for null.
    bool IsHaroTarget(const HaloData* haloData) const;
    const std::vector<Halo>& Halos() const { return _halos.All(); }
    int GetHaloValue(HaloType type) const { return _halos.Value(type); }
    void AddHalo(const Halo& halo) { _halos.Add(halo); }
    void ClearHalo() { _halos.Clear(); }

    // The cast that the battle has chosen for it
    const std::optional<kelvarin::SkillCommand>& SkillCommand() const { return _skillCommand; }
    void SetSkillCommand(const std::optional<kelvarin::SkillCommand>& command) { _skillCommand = command; }

    // Pop-ups. The screen takes one from each unit in each frame.
    void PlayerBattleSpecial(BattleSpecialType type);
    std::vector<BattleSpecialType>& BattleSpecialTypes() { return _battleSpecialTypes; }

    // What it does, and what befalls it
    /// One frame of its life, or of its death.
    void UpdateAction();
    /// The blow or the shot of a swing, with the extra blows and shots that passives add.
    void AtkAction(BattleRole& target);
    /// The one way in which a fight changes hit points. The unit falls only when its state machine next looks.
    void AddHp(int value, bool isCritical);
    void Hurt(BattleRole& role, int damage, bool directAtk, bool isCritical);
    void KillRoleSuccess(const BattleRole& targetRole);
    /// Blinks toward a target that is far enough away.
    void Flash(const BattleRole& targetRole);
    void SetCallInfo(const CallInfo& info);
    void ChangeSides();
    /// Rises as a zombie, on the other side.
    void TobeSangshi();
    /// Leaves the fight for good, with no grave. The unit is destroyed when this returns.
    void Disappear();

    void OnDestroy() override;

private:
    void LoadIdentity(const RoleData& row, int level);
    void LoadAttr(const RoleAttr& attr);
    void LoadSkills(std::span<const int> skillIds);
    void Strike(BattleRole& target);
    void Shoot(BattleRole& target);
    void StartWithShareOfHp();

    void RefreshBuff();
    void RefreshSkillCd();
    void RecoveHp();
    void CallRecordingTime();
    void SpreadHalo(const HaloData& haloData);
    void HasRoleDie(BattleRole* deadRole);
    void PlayBattleSpecialAtOnce(BattleSpecialType type);

    Routine AutoAct(const Passive* passive, void (BattleRole::*action)(const Passive&));
    void AutoAtkAction(const Passive& passive);
    void AutoZhiliaoAction(const Passive& passive);
    void AutoShoot(const Passive& passive, const RoleList& candidates);

    Battle* _battle = nullptr;
    const RoleData* _data = nullptr;
    std::shared_ptr<kelvarin::Role> _role;
    int _level = 0;
    kelvarin::RaceType _raceType{};
    kelvarin::AtkType _atkType{};
    kelvarin::DefType _defType{};
    /// Since hit points last came back.
    float _currentTime = 0;
    Ref<BloodItem> _bloodItem;
    std::optional<kelvarin::SkillCommand> _skillCommand;
    std::vector<BattleSpecialType> _battleSpecialTypes;
    std::vector<const HaloData*> _haloDatas;
    HaloSet _halos;
    PassiveSet _passive;
    std::vector<Passive> _triggerSkillPassive;
    std::vector<Passive> _addBuffPassive;
};

namespace GameUtils {

/// By the distances of this frame. A unit that has come since they were measured is in nobody's range.
inline bool InRange(const BattleRole& role, const BattleRole& target, float range) {
    return role.positionDic.IsWithin(target.positionDic, range);
}

bool InRangeHasRoles(const BattleRole& role, std::span<BattleRole* const> targets, float range, int leastCount);

}  // namespace GameUtils

}  // namespace kelvarin
