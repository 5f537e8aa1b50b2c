/*
 * Parses the rows of the four tables into their records. Cells nest lists by using a different
 * separator at each level, and the readers peel these off from the outside in. A cell with too few
 * parts or a number that does not parse throws, which ends the load. Ids that point to other
 * tables are not checked here; they are resolved when they are looked up.
 */
#include "data/cities/CityManager.h"

namespace kelvarin {

namespace {

/// Each entry is a kind and an id. A later one of a kind replaces an earlier one.
Prerequisites ReadPrerequisites(const Cell& cell, char between, char within) {
    // With '#' between entries and '@' within them, "1@5#2@7" asks for exploration 5 and challenge
    // 7. An empty cell asks for nothing, and entries of a kind other than 0, 1 or 2 are parsed but
    // have no effect.
    Prerequisites needs;
    for (const Parts& entry : cell.List(between, [&](const Cell& text) { return text.Split(within); })) {
        const int kind = entry[0].Int();
        const int id = entry[1].Int();
        if (kind == 0) needs.preBuildId = id;
        if (kind == 1) needs.preTansuoId = id;
        if (kind == 2) needs.preChallengeId = id;
    }
    return needs;
}

/// Explorations and challenges have the two separators the other way round, and never wait for a building.
Prerequisites ReadFightPrerequisites(const Cell& cell) {
    Prerequisites needs = ReadPrerequisites(cell, '#', '@');
    needs.preBuildId = 0;
    return needs;
}

CityData ReadCity(const Row& row) {
    // The cell needs at least ten flags, and a flag is set by 1 alone. Parts 4 and 5 are read
    // crosswise because the cell has the shop before the revival, while designated initializers
    // must follow the order of the struct's fields.
    const Parts shown = row[3].Split('@');
    const CityBtnContainer buttons{
        .buildBtn = shown[0].Flag(),
        .zhaomuBtn = shown[1].Flag(),
        .tansuoBtn = shown[2].Flag(),
        .challengeBtn = shown[3].Flag(),
        .fuhuoBtn = shown[5].Flag(),
        .shangdianBtn = shown[4].Flag(),
        .convertBtn = shown[6].Flag(),
        .transferBtn = shown[7].Flag(),
        .duanzaoBtn = shown[8].Flag(),
        .chuansongBtn = shown[9].Flag(),
    };
    return {row[0].Int(), row[1].Text(), row[2].Text(), row[4].Ints('@'), row[5].Ints('@'), buttons};
}

BuildItemData ReadBuilding(const Row& row) {
    // The inner value initializes the Prerequisites base; the building's own fields start at their
    // defaults and are filled below.
    BuildItemData data{ReadPrerequisites(row[6], '@', '#')};
    data.buildItemId = row[0].Int();
    data.buildItemName = row[1].Text();
    data.buildItemDesc = row[2].Text();
    data.builtDesc = row[3].Text();
    const Parts numbers = row[4].Split('@');
    // Accepted values run from 0 to 17, the bounds given by the enumeration's enumCount.
    data.buildFunctionType = numbers[0].Enum<BuildFunctionType>();
    data.buildFunctionValue = numbers[1].Int();
    data.consumeJinqian = numbers[2].Int();
    data.consumeMucai = numbers[3].Int();
    data.roleIds = row[5].Ints('@');
    return data;
}

Armies ReadStageGroup(const Cell& entry) {
    // "12$3$0$50$0" is three of role 12 with size 0.5. Their level 0 is kept as it is, for
    // CreateBattleArmies to fill in later.
    const Parts p = entry.Split('$');
    return {p[0].Int(), p[1].Int(), p[2].Int(), p[3].Hundredths(), p[4].Int()};
}

TansuoItemData ReadStage(const Cell& entry) {
    // Stages are already split at '@' by the caller, so a description can hold neither '@' nor
    // '#'. The armies after the '#' are separated by '&' and their fields by '$'; an empty army
    // part gives a stage without enemies.
    const Parts stage = entry.Split('#');
    return {stage[0].Text(), stage[1].List('&', ReadStageGroup)};
}

void ReadDrops(TansuoData& data, const Parts& drops) {
    // One index runs through both loops: parts 0 to 2 are the id lists and parts 3 to 13 the
    // rates. The order of the pointers is thus the order in the cell, and moving one shifts what
    // the others read.
    size_t next = 0;
    for (std::vector<int>* itemIds : {&data.equipIds, &data.proveIds, &data.materialIds})
        *itemIds = drops[next++].Ints('#');
    for (int* rate :
         {&data.equipRate, &data.qianghuaRate, &data.baoshiRate, &data.proveRate, &data.cailiaoRate, &data.level1Rate,
          &data.level2Rate, &data.level3Rate, &data.level4Rate, &data.level5Rate, &data.level6Rate})
        *rate = drops[next++].Int();
}

TansuoData ReadExploration(const Row& row) {
    TansuoData data{ReadFightPrerequisites(row[7])};
    data.tansuoId = row[0].Int();
    data.tansuoName = row[1].Text();
    data.tansuoDesc = row[2].Text();
    data.tansuoItemDatas = row[3].List('@', ReadStage);
    // An exploration is played step by step, so one without a step could never be shown.
    if (data.tansuoItemDatas.empty()) row[3].Fail("at least one step");
    data.battleEnvType = row[4].Enum<BattleEnvType>();
    data.battleLevel = row[5].Enum<BattleLevel>();
    ReadDrops(data, row[6].Split('@'));
    data.tansuoSuccessDesc = row[8].Text();
    data.tansuoCount = row[9].Int();
    data.battleRoleIds = row[10].Ints('@');
    return data;
}

/// Here the level comes before the count.
Armies ReadChallengeGroup(const Cell& entry) {
    // "12#30#5#50#0" is five of role 12 at level 30 with size 0.5. Swapping parts 1 and 2 puts
    // them in the field order of Armies.
    const Parts p = entry.Split('#');
    return {p[0].Int(), p[2].Int(), p[1].Int(), p[3].Hundredths(), p[4].Int()};
}

BattleRewardItemData ReadReward(const Cell& entry) {
    // The quality must be a known ItemLevel, whereas the rate and the count are taken as any whole
    // number.
    const Parts p = entry.Split('#');
    return {p[0].Int(), p[1].Enum<ItemLevel>(), p[2].Int(), p[3].Int()};
}

ChallengeData ReadChallenge(const Row& row) {
    ChallengeData data{ReadFightPrerequisites(row[8])};
    data.challengeId = row[0].Int();
    data.challengeName = row[1].Text();
    data.challengeDesc = row[2].Text();
    data.refreshTime = row[3].Int();
    data.battleData.armies = row[4].List('@', ReadChallengeGroup);
    data.battleData.battleRewardItemDatas = row[5].List('@', ReadReward);
    data.battleEnvType = row[6].Enum<BattleEnvType>();
    data.battleLevel = row[7].Enum<BattleLevel>();
    data.challengeSuccessDesc = row[9].Text();
    data.isBoss = row[10].Flag();
    return data;
}

}  // namespace

// Each Load clears its table before it reads, so calling this again replaces the records and
// invalidates pointers and references to the old ones. The four readers do not consult each
// other's tables, so their order matters only for which broken table is reported first.
void CityManager::Init() {
    cityDatas.Load(ReadCity);
    buildItemDatas.Load(ReadBuilding);
    tansuoDatas.Load(ReadExploration);
    challengeDatas.Load(ReadChallenge);
}

}  // namespace kelvarin
