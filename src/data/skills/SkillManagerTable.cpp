/*
 * Turns rows of the skill table into the variant that `SkillManager` keeps. `ReadSkill` reads the
 * common columns, splits the parameter column at @ and hands the parts to the function for that
 * kind of skill. The parts are found by position, so their order in the table and the indices here
 * must change together. Lists inside a part use further separators, a different one for each
 * depth. `LoadSkillCsv` drives this and also gathers the ignored ids.
 */
#include "data/skills/SkillManager.h"

namespace kelvarin {

namespace {

// The separators vary because buffs occur at two depths. Inside a passive, # already parts the
// fields, so `ReadPassive` asks for $ between buffs and & within one.
std::vector<BuffData> ReadBuffs(const Cell& cell, char between = '#', char within = '$') {
    return cell.List(between, [&](const Cell& entry) {
        const Parts buff = entry.Split(within);
        return BuffData{buff[0].Enum<BuffType>(), buff[1].Int(), buff[2].Hundredths()};
    });
}

Passive ReadPassive(const Cell& entry) {
    const Parts p = entry.Split('#');
    // In the cell the value comes before the rate, the reverse of the struct: a passive whose
    // second and third fields are 30 and 15 has a `value` of 30 and a `rate` of 15.
    Passive passive{.passiveType = p[0].Enum<PassiveType>(),
                    .rate = p[2].Int(),
                    .value = p[1].Int(),
                    .skillId = p[3].Int(),
                    .buffDatas = ReadBuffs(p[4], '$', '&')};
    // The kinds that need a shot have it read even from an empty cell, so once loaded they have a
    // `ballistic`. For other kinds an empty cell leaves it unset.
    if (!p[5].IsEmpty() || passive.NeedsBallistic()) {
        const Parts shot = p[5].Split('$');
        passive.ballistic = BallisticData{shot[0].Int(), shot[1].Int(), shot[2].Int(), shot[3].Int()};
    }
    return passive;
}

HaloItem ReadHaloItem(const Cell& entry) {
    const Parts item = entry.Split('$');
    // 无 is recognised by its bare number first, and only the other kinds go through `Enum`.
    const bool isNone = HaloType{item[0].Int()} == HaloType::无;
    return {isNone ? HaloType::无 : item[0].Enum<HaloType>(), item[1].Int()};
}

CallRole ReadCallRole(const Cell& entry) {
    const Parts role = entry.Split('#');
    return {role[0].Int(), role[1].Int()};
}

/// The nine parameters from `first` on.
HpSkillData ReadHpSkill(const SkillData& common, const Parts& p, size_t first) {
    HpSkillData data{common};
    // `first` shifts all the indices, because a damage skill has its kind of attack in front. The
    // cooldown is thus part 6 for damage and part 5 for healing.
    data.damage = p[first].Int();
    data.levelGrow = p[first + 1].Int();
    data.atkAddition = p[first + 2].Int();
    data.animationId = p[first + 3].Int();
    data.range = p[first + 4].Hundredths();
    data.cd = p[first + 5].Hundredths();
    data.aoeType = p[first + 6].Enum<AoeType>();
    data.buffRate = p[first + 7].Int();
    data.buffDatas = ReadBuffs(p[first + 8]);
    return data;
}

DamageSkillData CreateDamageSkillData(const SkillData& common, const Parts& p) {
    const auto damageType = p[0].Enum<AtkType>();
    return {ReadHpSkill(common, p, 1), damageType};
}

RecoverSkillData CreateRecoverSkillData(const SkillData& common, const Parts& p) {
    return {ReadHpSkill(common, p, 0)};
}

RebornSkillData CreateRebornSkillData(const SkillData& common, const Parts& p) {
    RebornSkillData data{common};
    data.animationId = p[0].Int();
    data.range = p[1].Hundredths();
    data.cd = p[2].Hundredths();
    data.count = p[3].Int();
    data.duration = p[4].Hundredths();
    data.camp = Camp{p[5].Int()};
    return data;
}

CallSkillData CreateCallSkillData(const SkillData& common, const Parts& p) {
    CallSkillData data{common};
    // Units are parted by $ and the id from the count by #, so 12#3$15#1 calls three of role 12
    // and one of role 15.
    data.roles = p[0].List('$', ReadCallRole);
    data.cd = p[1].Hundredths();
    data.duration = p[2].Hundredths();
    data.refreshRole = p[3].Flag();
    data.inheritValue = p[4].Int();
    return data;
}

PassiveSkillData CreatePassiveSkillData(const SkillData& common, const Cell& parameters) {
    // Takes the whole cell and not the split parts, since here each part between @ signs is a
    // complete passive and their number is open.
    return {common, parameters.List('@', ReadPassive)};
}

BuffSkillData CreateBuffSkillData(const SkillData& common, const Parts& p) {
    BuffSkillData data{common};
    data.camp = Camp{p[0].Int()};
    data.animationId = p[1].Int();
    data.range = p[2].Hundredths();
    data.cd = p[3].Hundredths();
    data.aoeType = p[4].Enum<AoeType>();
    data.buffDatas = ReadBuffs(p[5]);
    return data;
}

HaloSkillData CreateHaloSkillData(const SkillData& common, const Parts& p) {
    // Designated initializers must follow the order of the fields in `HaloData`, not that of the
    // cell, which is why part 5 comes last.
    HaloData halo{
        .range = p[0].Hundredths(),
        .camp = Camp{p[1].Int()},
        .haloTarget = p[2].Enum<HaloTarget>(),
        .haloWay = p[3].Enum<HaloWay>(),
        .spriteIndex = p[4].Text(),
        .haloItems = p[6].List('#', ReadHaloItem),
        .roleIds = p[7].Ints('#'),
        .maxValue = p[8].Int(),
        .ignoreSelf = p[5].Flag(),
    };
    return {common, std::move(halo)};
}

ParasitismSkillData CreateParasitismSkillData(const SkillData& common, const Parts& p) {
    // Filled by position with two floats, range first. Swapping the fields in the struct would
    // still compile and swap their meaning.
    return {common, p[0].Hundredths(), p[1].Hundredths()};
}

AnySkillData ReadSkill(const Row& row) {
    // Also filled by position: the type stands before the icon name in `SkillData` but after it in
    // the row, hence 4 before 3.
    const SkillData common{row[0].Int(), row[1].Text(), row[2].Text(), row[4].Enum<SkillType>(), row[3].Text()};
    const Parts parameters = row[5].Split('@');
    switch (common.skillType) {
        case SkillType::Damage: return CreateDamageSkillData(common, parameters);
        case SkillType::Recover: return CreateRecoverSkillData(common, parameters);
        case SkillType::Reborn: return CreateRebornSkillData(common, parameters);
        case SkillType::Call: return CreateCallSkillData(common, parameters);
        case SkillType::Passive: return CreatePassiveSkillData(common, row[5]);
        case SkillType::Buff: return CreateBuffSkillData(common, parameters);
        case SkillType::Halo: return CreateHaloSkillData(common, parameters);
        case SkillType::Parasitism: return CreateParasitismSkillData(common, parameters);
    }
    // Only a type without a case comes here. Nothing is returned afterwards, so `Fail` must not
    // come back.
    row[4].Fail("a kind of skill");
}

}  // namespace

void SkillManager::LoadSkillCsv() {
    // Without this, loading again would list the ignored ids twice.
    _ignoreSkillIds.clear();
    _skillDatas.Load([this](const Row& row) {
        // An ignored skill is still read and kept in the table, so units can have it; only its id
        // is noted here.
        if (row[6].Flag()) _ignoreSkillIds.push_back(row[0].Int());
        return ReadSkill(row);
    });
}

}  // namespace kelvarin
