#pragma once

#include <memory>
#include <span>

#include "data/EnumSprites.h"
#include "data/IntRange.h"
#include "data/Table.h"
#include "data/cities/BattleData.h"
#include "data/roles/Role.h"
#include "data/roles/RoleData.h"
#include "data/skills/Passive.h"
#include "framework/Singleton.h"

namespace kelvarin {

/// A unit's passives for a fight, one for each kind, in the order in which the kinds were first met.
using BattlePassives = tsl::ordered_map<PassiveType, Passive>;

/// The table of units, and what follows from it for one unit: its attributes, its skills and its passives. Nothing is
/// cached. An id that the table lacks throws.
class RoleManager : public Singleton<RoleManager> {
public:
    Table<RoleData> roleDatas{"Role"};

    void Init();

    // The table

    const std::string& RoleName(int roleId) const { return roleDatas[roleId].roleName; }
    RaceType GetRaceType(int roleId) const { return roleDatas[roleId].raceType; }
    RaceType PlayerRaceType() const;
    kelvarin::AtkType AtkType(int roleId) const { return roleDatas[roleId].atkType; }
    kelvarin::DefType DefType(int roleId) const { return roleDatas[roleId].defType; }
    int ThrowId(int roleId) const { return roleDatas[roleId].throwId; }
    bool HasThrow(int roleId) const { return ThrowId(roleId) > 0; }
    bool IsArcher(int roleId) const { return HasThrow(roleId); }
    float ThrowSpeed(int roleId) const;
    int DamageFrame(int roleId) const { return roleDatas[roleId].damageFrame; }
    int SkillFrame(int roleId) const { return roleDatas[roleId].skillFrame; }
    int GetExperience(int roleId) const { return roleDatas[roleId].experience; }
    bool IsHero(int roleId) const { return roleDatas[roleId].isHero; }
    int GetRenkou(int roleId) const { return roleDatas[roleId].renkou; }

    /// A new unit that wears nothing; null for an unknown id.
    std::shared_ptr<Role> DataToRole(int roleId) const;
    /// The price of one recruit, which rises by a hundredth with each level.
    ResourceConsume RoleResourceConsume(int roleId) const;
    /// The soul stones that reviving a hero costs.
    int FuhuoHunshi() const { return 10; }
    /// The troops of the roster that are not among these survivors, one entry for each unit.
    std::vector<int> GetDieRoleIds(std::span<const int> roleIds) const;

    // Pictures

    const Template& LoadRolePrefab(int roleId) const;
    const Sprite& GetUISprite(int roleId) const;
    const Sprite& GetRaceSprite(int roleId) const;
    /// The mark of a ranged or of a melee unit.
    const Sprite& GetPositionSprite(int roleId) const { return GetPositionSprite(IsArcher(roleId)); }
    const Sprite& GetPositionSprite(bool isArcher) const;
    const Sprite& GetAtkTypeSprite(kelvarin::AtkType atkType) const { return _atkTypeSprites[atkType]; }
    const Sprite& GetDefTypeSprite(kelvarin::DefType defType) const { return _defTypeSprites[defType]; }
    const Sprite& CreateGraveSprite() const;

    // Attributes

    /// Of the hero or a recruited hero, with its points, equipment and skills.
    RoleAttr GetRoleAttr(const Role& role) const;
    /// Of a troop or an enemy, which grows by its level alone.
    RoleAttr GetRoleAttr(int roleId, int level, bool withSkill) const;
    RoleBaseAttr EquipAttr(const Role& role) const;
    RoleAttrCsv RoleAttrGraw(int roleId, AttrType attrType) const;
    /// The growth from these amounts of the three attributes, given what a point of each is worth.
    RoleAttrCsv GetRoleAttrCsv(float liliang, float minjie, float zhili, const RoleAttrCsv& lAttr,
                               const RoleAttrCsv& mAttr, const RoleAttrCsv& zAttr) const;
    /// The preview of the hero in another class.
    RoleAttr ToPlayerAttr(int roleId) const;

    PlayerAttr GetPlayerAttr(const Role& role) const;
    int RolePoint(const Role& role) const;
    /// Spends one point, if there is one.
    void RoleAddPoint(const Role& role, AttrType attrType) const;
    int RoleLevel(const Role& role) const;
    /// What one point gives, a line for each gain.
    std::string AddPointText(int roleId, AttrType attrType) const;
    /// The levels that the enemies of a place are drawn from; 1 to 1 for a number that is no band.
    static IntRange EnemyLevelBand(BattleLevel battleLevel);
    /// A random level within the band.
    int GetEnemyLevel(BattleLevel battleLevel) const { return EnemyLevelBand(battleLevel).Draw(); }

    // Skills and passives

    /// Its own skills, then those that its equipment grants, with the equipment's upgrades.
    std::vector<int> GetAllSkills(const Role& role) const;
    std::vector<int> RoleEquipWithSkill(const Role& role) const;
    void RoleLevelUpEquipWithSKill(std::vector<int>& skills, const Role& role) const;
    void ReplaceSkill(std::vector<int>& skills, int equipId) const;

    BattlePassives GetBattlePassives(const Role& role, std::span<const int> skillIds) const;
    /// `hit` is the extra 命中 that an enemy gets for its level.
    BattlePassives GetBattlePassives(int roleId, int hit) const;
    void MargePassive(BattlePassives& passives, const Passive& passive) const;
    int GetPassiveTypeValue(const Role& role, PassiveType type) const;

    // These two kinds are not merged: each rolls for itself.
    std::vector<Passive> GetTriggerSkillPassives(const Role& role, std::span<const int> skillIds) const;
    std::vector<Passive> GetTriggerSkillPassives(int roleId) const;
    std::vector<Passive> GetAddBuffPassive(const Role& role, std::span<const int> skillIds) const;
    std::vector<Passive> GetAddBuffPassive(int roleId) const;

    /// The role whose shape a hero takes for one fight: its own, unless 随机人类单位出战 has its way.
    int BattleRoleId(const Role& role) const;

private:
    EnumSprites<kelvarin::AtkType> _atkTypeSprites{"Textures/UI"};
    EnumSprites<kelvarin::DefType> _defTypeSprites{"Textures/UI"};
    SpriteAtlas _graveSprites{"Textures/Grave"};
};

inline RoleManager& Roles() {
    return RoleManager::Instance();
}

}  // namespace kelvarin
