/*
 * Answers what a buff is called, whether it harms and which icon it has, and draws random debuffs.
 * Two constant tables serve this: kinds has a row for each BuffType and is read by index, while
 * debuffs lists only some types and is searched or drawn from. The overloads of IsDebuff read
 * different tables and can disagree: 中毒 is a debuff by type, but its row in kinds has no harm.
 */
#include "data/skills/BuffManager.h"

#include "engine/core/Lists.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

using enum BuffType;

// BelowZero is for gains, which harm once their value is negative; Always holds whatever the
// value.
enum class Harm { None, BelowZero, Always };

constexpr struct Kind {
    BuffType type;
    // The text may use v for the plain value, units for the value in hundredths, and s for the
    // seconds.
    std::string_view text;
    /// Whether 魔法免疫 takes it for harmful.
    Harm harm = Harm::None;
    // Defaults to the row's own type, so only the percent kinds name another.
    BuffType icon = type;
} kinds[] = {
    {增加攻击力, "增加攻击力{v},持续{s}秒", Harm::BelowZero},
    {增加防御力, "增加防御力{v},持续{s}秒", Harm::BelowZero},
    {增加攻速, "增加攻速{v}%,持续{s}秒", Harm::BelowZero},
    {增加移速, "增加移速{v},持续{s}秒", Harm::BelowZero},
    {增加攻击力百分比, "增加攻击力{v}%,持续{s}秒", Harm::BelowZero, 增加攻击力},
    {增加防御力百分比, "增加防御力{v}%,持续{s}秒", Harm::BelowZero, 增加防御力},
    {减少攻击力, "减少攻击力{v},持续{s}秒"},
    {减少防御力, "减少防御力{v},持续{s}秒"},
    {减少攻速, "减少攻速{v}%,持续{s}秒"},
    {减少移速, "减少移速{v}%,持续{s}秒"},
    {减少攻击力百分比, "减少攻击力{v}%,持续{s}秒", Harm::None, 减少攻击力},
    {减少防御力百分比, "减少防御力{v}%,持续{s}秒", Harm::None, 减少防御力},
    {魔法免疫, "魔法免疫{s}秒"},
    {增加攻击范围, "增加攻击范围{units},持续{s}秒"},
    {减少攻击范围, "减少攻击范围{units},持续{s}秒"},
    {生命恢复, "每秒恢复生命{v},持续{s}秒", Harm::BelowZero},
    {中毒, "每秒生命减少{v},持续{s}秒"},
    {晕眩, "晕眩{s}秒", Harm::Always},
    {定身, "定身{s}秒", Harm::Always},
    {吸血, "无"},
    {失血, "每秒生命减少{v},持续{s}秒"},
    {重伤, "生命恢复下降{v}%,持续{s}秒"},
};
// Rows are read by the index of their type, so each value needs its row.
static_assert(HasRowForEachValue(kinds));

/// The debuffs by type, with how strong a weapon's own can be.
constexpr struct Debuff {
    BuffType type;
    // The bounds for the random draw, in the unit of the type: flat for 减少攻击力, percent for 减少攻速.
    int weakest, strongest;
} debuffs[] = {
    {减少攻击力, 20, 50},
    {减少防御力, 5, 20},
    {减少攻速, 10, 20},
    {减少移速, 10, 20},
    {减少攻击力百分比, 10, 20},
    {减少防御力百分比, 10, 20},
    {减少攻击范围, 20, 50},
    {中毒, 10, 30},
    {晕眩, 1, 1},
    {定身, 1, 1},
    {失血, 10, 30},
    {重伤, 30, 50},
};

}  // namespace

bool BuffManager::IsDebuff(const BuffData& buffData) const {
    // An unknown type counts as harmless and never reaches the table. A 增加攻速 of -10 is harmful and
    // one of 10 is not; a 减少攻速 is not at either value.
    const Harm harm = IsKnown(buffData.buffType) ? kinds[Index(buffData.buffType)].harm : Harm::None;
    return harm == Harm::Always || (harm == Harm::BelowZero && buffData.value < 0);
}

bool BuffManager::IsDebuff(std::span<const BuffData> buffDatas) const {
    // One harmful buff is enough to mark the whole list; an empty list is harmless.
    return std::ranges::any_of(buffDatas, [this](const BuffData& buff) { return IsDebuff(buff); });
}

bool BuffManager::IsDebuff(BuffType buffType) const {
    return FindBy(debuffs, &Debuff::type, buffType) != nullptr;
}

std::string BuffManager::BuffText(int buffType, int value, float duration) const {
    // The type arrives as a plain number, so it is tested before it serves as an index.
    if (!IsKnown(BuffType{buffType})) return "无";
    // All three arguments go to each text, since fmt ignores named ones that a text does not use.
    // A value of 150 appears as 1.5 where the text asks for units.
    return fmt::format(fmt::runtime(kinds[buffType].text), fmt::arg("v", value),
                       fmt::arg("units", GameUtils::FormatFixed(ToFloat(value) / 100, 2)),
                       fmt::arg("s", GameUtils::FormatFixed(duration, 1)));
}

std::string BuffManager::BuffText(const Passive& passive) const {
    return fmt::format("{}%概率使目标{}", passive.rate, BuffTexts(passive));
}

std::string BuffManager::BuffTexts(const Passive& passive) const {
    std::vector<std::string> texts;
    for (const BuffData& buff : passive.buffDatas)
        texts.push_back(BuffText(static_cast<int>(buff.buffType), buff.value, buff.duration));
    return fmt::to_string(fmt::join(texts, ","));
}

BuffData BuffManager::CreateRandomDeBuff() const {
    // Type and bounds come from the same draw, so the strength below always fits the type.
    const Debuff debuff = GameUtils::Pick(debuffs);
    // Between one and two seconds, whatever the type.
    const float duration = GameUtils::Range(1.0f, 2.0f);
    return {debuff.type, GameUtils::Range(debuff.weakest, debuff.strongest), duration};
}

BuffType BuffManager::CreateRandomDeBuffType() const {
    return GameUtils::Pick(debuffs).type;
}

BuffType BuffManager::IconType(BuffType buffType) const {
    return IsKnown(buffType) ? kinds[Index(buffType)].icon : buffType;
}

const Sprite& BuffManager::LoadBuffSprite(BuffType buffType) const {
    // The sprite bears the name of the icon's kind, so 增加攻击力百分比 loads the one called 增加攻击力.
    return _atlas.GetSprite(Name(IconType(buffType)));
}

const Sprite& BuffManager::GetNumber(int num) const {
    return _atlas.GetSprite(fmt::format("数字_{}", num));
}

}  // namespace kelvarin
