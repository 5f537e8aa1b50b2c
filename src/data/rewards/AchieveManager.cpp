/*
 * Decides when achievements are reached. Init loads the table and groups the ids by type, so that
 * a report through Detection looks only at the achievements of its own type. The kinds table says
 * for each type what it is about, how its progress is measured and how its text reads; loading,
 * checking and describing all go by it. Reached achievements are stored in the player's state, not
 * here, and are skipped by later reports.
 */
#include "data/rewards/AchieveManager.h"

#include "data/cities/CityManager.h"
#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

namespace {

using enum AchieveType;

// Fixes what the variant must hold: a ResourceType for Resource, nothing in particular for None,
// and an int id for the rest.
enum class Target { None, Resource, Role, Item, Challenge, Tansuo };

// Taking the field as a template argument makes a plain function for each counter, which fits the
// function pointer in the table.
template <int PlayerState::*counter>
int Counter(const AchieveParam&) {
    // Read at the moment of the report, so the counter has to be raised beforehand.
    return Game().*counter;
}

/// An achievement holds when the report is about its target, if it has one, and what it measures has reached its
/// count, if it measures anything.
constexpr struct Kind {
    // Rows are looked up by the position of their type, so their order has to follow the enum.
    AchieveType type;
    // A format string with the named arguments name and count; a row may leave out either.
    std::string_view text;
    Target target;
    // Null where a matching target is enough. It receives the reported value, which for 强化等级 is
    // itself the level to compare.
    int (*measure)(const AchieveParam&) = nullptr;
} kinds[] = {
    {资源, "{name} 达到 {count}", Target::Resource,
     [](const AchieveParam& p) { return Game().Resource(std::get<ResourceType>(p)); }},
    {部队等级, "部队单位 {name} 等级达到 {count}", Target::Role,
     [](const AchieveParam& p) { return Game().GetArmyLevel(std::get<int>(p)); }},
    {玩家等级, "玩家 {name} 等级达到 {count}", Target::Role,
     [](const AchieveParam& p) { return Game().GetPlayerLevel(std::get<int>(p)); }},
    {获得物品, "获得物品 {name}", Target::Item},
    {获得英雄, "英雄 {name} 加入", Target::Role},
    {技能数量, "玩家学会技能数量达到 {count}", Target::None,
     [](const AchieveParam&) { return static_cast<int>(Game().player->allSkills.size()); }},
    {转生次数, "玩家转生次数达到 {count}", Target::None, Counter<&PlayerState::convertCount>},
    {转职次数, "玩家转职次数达到 {count}", Target::None, Counter<&PlayerState::transferCount>},
    {强化次数, "玩家强化装备次数达到 {count}", Target::None, Counter<&PlayerState::qianghuaCount>},
    {镶嵌次数, "玩家镶嵌宝石次数达到 {count}", Target::None, Counter<&PlayerState::xiangqianCount>},
    {强化等级, "玩家最高强化装备等级达到 {count}", Target::None,
     [](const AchieveParam& p) { return std::get<int>(p); }},
    {挑战成功, "挑战 {name} 成功", Target::Challenge},
    {挑战次数, "挑战次数达到 {count}", Target::None, Counter<&PlayerState::challengeCount>},
    {探索成功, "探索 {name} 成功", Target::Tansuo},
    {探索次数, "探索次数达到 {count}", Target::None, Counter<&PlayerState::tansuoCount>},
    {击杀人数, "杀敌人数达到 {count}", Target::None, Counter<&PlayerState::killCount>},
    {游戏时间, "游戏时长达到 {count}", Target::None, Counter<&PlayerState::playerHour>},
};
static_assert(HasRowForEachValue(kinds));

/// The condition is the target, the count, or both with an "@" between them.
AchieveData ReadAchievement(const Row& row) {
    AchieveData data{.achieveId = row[0].Int(),
                     .achieveName = row[1].Text(),
                     .achieveType = AchieveType{row[2].Int()},
                     .hunshi = row[4].Int(),
                     .isHide = row[5].Flag()};
    // An unknown type has no row in kinds, so the condition stays unread. Detection and
    // AchieveText skip such an entry too.
    if (!IsKnown(data.achieveType)) return data;

    const Kind& kind = kinds[Index(data.achieveType)];
    const Parts condition = row[3].Split('@');
    // Decides where the count stands: for 部队等级, "12@5" means role 12 at level 5, while for 挑战次数 a
    // plain "5" is the count.
    const bool hasTarget = kind.target != Target::None;
    if (hasTarget) data.achieveData = condition[0].Int();
    // Replaces the int with a ResourceType, because Holds compares the kind of value as well as
    // the value.
    if (kind.target == Target::Resource) data.achieveData = condition[0].Enum<ResourceType>();
    if (kind.measure) data.count = condition[hasTarget ? 1 : 0].Int();
    return data;
}

bool Holds(const AchieveData& data, const AchieveParam& param) {
    const Kind& kind = kinds[Index(data.achieveType)];
    if (kind.target != Target::None) {
        // A report with the wrong kind of value is a mistake in the calling code and throws,
        // whereas one about another target just does not match.
        if (param.index() != data.achieveData.index())
            throw Failure("a report of {} came without its subject", static_cast<int>(kind.type));
        if (param != data.achieveData) return false;
    }
    // Going past the count is enough, so a value that jumps from 4 to 6 still reaches a goal of 5.
    return !kind.measure || kind.measure(param) >= data.count;
}

// Expects the variant to hold what the target calls for; std::get throws otherwise.
std::string_view TargetName(Target target, const AchieveParam& param) {
    switch (target) {
        case Target::Resource: return Name(std::get<ResourceType>(param));
        case Target::Role: return Roles().RoleName(std::get<int>(param));
        case Target::Item: return Items().ItemName(std::get<int>(param));
        case Target::Challenge: return Cities().ChallengeName(std::get<int>(param));
        case Target::Tansuo: return Cities().TansuoName(std::get<int>(param));
        case Target::None: break;
    }
    return "";
}

}  // namespace

void AchieveManager::Init() {
    achieveDatas.Load(ReadAchievement);
    // Without this, a second Init would list each id twice.
    _achieves.clear();
    for (const auto& [achieveId, data] : achieveDatas) _achieves[data.achieveType].push_back(achieveId);
}

void AchieveManager::Detection(AchieveType achieveType, AchieveParam param) const {
    // Types without any achievement have no entry, and at() would throw for them.
    if (!IsKnown(achieveType) || !_achieves.contains(achieveType)) return;
    // The test for reached ones comes first, so the subject of a report is checked only while an
    // achievement of its type is still open.
    for (const int achieveId : _achieves.at(achieveType))
        if (!Game().achieves.contains(achieveId) && Holds(achieveDatas[achieveId], param)) TouchAchieve(achieveId);
}

void AchieveManager::TouchAchieve(int achieveId) const {
    // The entry itself means reached, and false means that the reward is unclaimed. It is set
    // before the event goes out, so listeners find it in place.
    Game().SetAchieve(achieveId, false);
    Events().Emit(EventText::AchieveRedShow, achieveId);
}

std::string AchieveManager::AchieveText(int achieveId) const {
    const AchieveData& data = achieveDatas[achieveId];
    if (!IsKnown(data.achieveType)) return "";
    const Kind& kind = kinds[Index(data.achieveType)];
    // The text is picked at run time, which fmt accepts only through runtime(). Arguments that the
    // text does not mention are ignored.
    return fmt::format(fmt::runtime(kind.text), fmt::arg("name", TargetName(kind.target, data.achieveData)),
                       fmt::arg("count", data.count));
}

}  // namespace kelvarin
