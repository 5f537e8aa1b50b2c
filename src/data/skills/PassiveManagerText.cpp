/*
 * Builds the line that a player reads for a passive. `PassiveText` picks the sentence for the kind
 * from a table, fills its named places from the passive, its shot, its skills and its buffs, and
 * then lets `ClosingNote` add in green what strengthening brings. The helpers between them turn a
 * level into gains, and a gain of nothing into no text, so that level 0 leaves the plain sentence.
 */
#include "data/items/DuanzaoManager.h"
#include "data/skills/BuffManager.h"
#include "data/skills/PassiveManager.h"
#include "data/skills/SkillManager.h"
#include "framework/Param.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

using enum PassiveType;

/// `PassiveText` says what stands for what.
constexpr struct {
    // `PassiveText` finds a row by the `Index` of its kind and not by searching, so the rows must
    // stand in the order of the enum.
    PassiveType type;
    // A format string that is parsed only when shown. Each name in braces must be among the
    // arguments that `PassiveText` passes, or formatting throws at run time; a sentence may leave
    // arguments unused.
    std::string_view text;
} kinds[] = {
    {增加力量, "力量 + {v}"},
    {增加敏捷, "敏捷 + {v}"},
    {增加智力, "体魄 + {v}"},
    {增加血量, "血量 + {v}"},
    {增加魔法, "魔法 + {v}"},
    {增加攻击力, "攻击力 + {v}"},
    {增加防御力, "防御力 + {v}"},
    {增加移动速度, "移速 + {v}%"},
    {增加攻击速度, "攻击速度 + {v}%"},
    {增加攻击范围, "增加攻击范围{v}码"},
    {增加攻击力百分比, "攻击力 + {v}%"},
    {增加防御力百分比, "防御力 + {v}%"},
    {闪避, "闪避 + {v}%"},
    {命中, "命中 + {v}%"},
    {暴击, "暴击 + {v}%"},
    {二倍暴击, "二倍暴击 + {v}%"},
    {三倍暴击, "三倍暴击 + {v}%"},
    {四倍暴击, "四倍暴击 + {v}%"},
    {吸血, "吸血 + {v}%"},
    {分裂箭, "分裂箭(远程)：{count}人({damage}%伤害)"},
    {溅射攻击, "{v}%的溅射伤害(仅限近战)"},
    {触发技能, "{r}%的几率触发技能 <color=#A62A2A>{skill}</color>"},
    {附加BUFF, "{buffChance}"},
    {对人类伤害提升, "对人类伤害提升{v}%"},
    {对兽人伤害提升, "对兽人伤害提升{v}%"},
    {对哥布林伤害提升, "对哥布林伤害提升{v}%"},
    {对神族伤害提升, "对神族伤害提升{v}%"},
    {对妖精伤害提升, "对妖精伤害提升{v}%"},
    {对野兽伤害提升, "对野兽伤害提升{v}%"},
    {对机械伤害提升, "对机械伤害提升{v}%"},
    {对魔族伤害提升, "对魔族伤害提升{v}%"},
    {血量越低攻速越快, "血量越低攻速越快"},
    {攻击附加力量加成, "附加{v}%的力量伤害"},
    {攻击附加敏捷加成, "附加{v}%的敏捷伤害"},
    {攻击附加智力加成, "附加{v}%的体魄伤害"},
    {受到穿刺伤害降低, "受到穿刺伤害降低{v}%"},
    {受到魔法伤害降低, "受到魔法伤害降低{v}%"},
    {受到伤害降低, "受到伤害降低{v}%"},
    {伤害反弹, "使攻击者受到{v}%的反震伤害"},
    {受到普通伤害降低, "受到普通伤害降低{v}%"},
    {受到神圣伤害降低, "受到神圣伤害降低{v}%"},
    {受到混乱伤害降低, "受到混乱伤害降低{v}%"},
    {穿刺伤害反弹, "受到穿刺伤害时,使攻击者受到{v}%的反震伤害"},
    {魔法伤害反弹, "受到魔法伤害时,使攻击者受到{v}%的反震伤害"},
    {普通伤害反弹, "受到普通伤害时,使攻击者受到{v}%的反震伤害"},
    {神圣伤害反弹, "受到神圣伤害时,使攻击者受到{v}%的反震伤害"},
    {混乱伤害反弹, "受到混乱伤害时,使攻击者受到{v}%的反震伤害"},
    {对无甲伤害提升, "对无甲伤害提升{v}%"},
    {对轻甲伤害提升, "对轻甲伤害提升{v}%"},
    {对重甲伤害提升, "对重甲伤害提升{v}%"},
    {对神圣护甲伤害提升, "对神圣护甲伤害提升{v}%"},
    {生命值低于指定值增加攻击力百分比, "生命低于{r}%时攻击力增加{v}%"},
    {生命值低于指定值增加防御力百分比, "生命低于{r}%时防御力增加{v}%"},
    {生命值低于指定值增加暴击, "生命低于{r}%时暴击增加{v}%"},
    {生命值低于指定值增加二倍暴击, "生命低于{r}%时二倍暴击概率增加{v}%"},
    {生命值低于指定值增加三倍暴击, "生命低于{r}%时三倍暴击概率增加{v}%"},
    {生命值低于指定值增加四倍暴击, "生命低于{r}%时四倍暴击概率增加{v}%"},
    {每秒恢复生命值, "每秒恢复生命值{v}"},
    {攻击附加真实伤害, "攻击附加{v}%的真实伤害"},
    {携带丧尸病毒, "击杀单位后将对方变为丧尸(对机械、异类单位无效)"},
    {丧尸病免疫, "免疫丧尸病毒、寄生"},
    {附加攻击力差的真实伤害, "攻击附加攻击力差的{v}%的真实伤害"},
    {战斗开始时生命值百分比, "战斗开始时生命值处于{v}%"},
    {随机人类单位出战, "随机成为一个人类单位出战"},
    {受到远程伤害降低, "受到远程伤害降低{v}%"},
    {重生, "被击倒后可再次作战，生命恢复到{v}%"},
    {负面状态持续时间减少, "负面状态持续时间减少{v}%"},
    {正面状态持续时间增加, "正面状态持续时间增加{v}%"},
    {阵亡后释放技能, "阵亡后释放技能{skill}"},
    {受到人类伤害降低, "受到人类伤害降低{v}%"},
    {对异类伤害提升, "对异类伤害提升{v}%"},
    {每秒恢复生命值百分比, "每秒恢复{v}%的生命值"},
    {暴击防御, "暴击防御 + {v}%"},
    {受到攻击反击, "受到攻击时 {r}% 的概率反击"},
    {额外攻击, "攻击时 {r}% 的概率额外攻击一次"},
    {远程溅射攻击, "对周围敌军造成{v}%的伤害(仅限远程)"},
    {分裂攻击, "分裂攻击(远程)：{count}人({chance}%概率)({damage}%伤害)"},
    {幽魂形态, "幽魂形态"},
    {神圣攻击, "攻击改为神圣攻击"},
    {自动攻击, "每隔{seconds}{sooner}秒，自动攻击{count}{more}个目标"},
    {无视护甲, "无视护甲 {v}%"},
    {附加技能, "附加技能：<color=#A62A2A>{valueSkill}</color>"},
    {升级技能, "<color=#A62A2A>{valueSkill}</color> 升级为 <color=#6420AA>{skill}</color>"},
    {提高力量属性百分比, "力量提高{v}%"},
    {提高敏捷属性百分比, "敏捷提高{v}%"},
    {提高体魄属性百分比, "体魄提高{v}%"},
    {召唤生物继承属性, "召唤生物继承自身属性{v}%"},
    {自动治疗, "每隔{seconds}秒，自动治疗{count}{more}个受伤目标"},
    {决斗, "可触发决斗状态"},
    {决斗反击, "受到决斗目标攻击时反击概率增加{r}%"},
    {决斗连击, "攻击决斗目标时额外攻击概率增加{r}%"},
    {格挡, "受到攻击时{v}%的概率格挡"},
    {决斗真伤, "攻击决斗目标时真实伤害增加{v}%"},
    {决斗恢复, "攻击决斗目标时吸血增加{v}%"},
    {弹道反弹, "{v}%将弹道反弹给敌人"},
    {弹道距离攻击, "弹道飞行每100码增加伤害{v}%"},
    {风之领域, "弹道速度提高{v}%，攻击者的弹道速度降低{v}%"},
    {神圣护甲, "护甲改为神圣护甲"},
    {溅射范围提高, "溅射范围提高{v}码"},
    {偷袭, "攻击的目标正在攻击其他目标时伤害增加{v}%"},
    {击杀单位恢复自身生命百分比, "击杀单位后恢复该单位最大生命值{v}%的血量"},
    {射程增加, "增加射程{v}码(仅限远程)"},
    {人多势众, "我方人数每比敌方多一人,伤害提高{v}%"},
    {围攻, "攻击目标正在受到其他单位攻击时,每多一人本次伤害提高{v}%"},
    {阵亡单位恢复自身生命百分比, "每阵亡一个单位,自身恢复生命{v}%"},
    {阵亡单位自身增加Buff, "每阵亡一个单位,自身{buffs}"},
    {阵亡后属性转移, "阵亡后{v}%的属性随机转移给一个己方单位"},
    {阵亡后属性传承, "阵亡后{v}%的属性转移给所有己方单位"},
    {瞬移, "瞬间向目标移动{v}码距离,冷却时间3秒"},
    {远程伤害提高, "远程伤害提高{v}%"},
    {释放弹道, "攻击敌人时,{chance}%的概率对{v}码范围内的{count}个单位造成{damage}%的伤害"},
    {受到偷袭伤害降低, "受到敌人偷袭时,受到的伤害降低{v}%"},
};
static_assert(HasRowForEachValue(kinds));

// Takes tenths of a second, so 25 reads as 2.5.
std::string SecondsText(int tenths) {
    return GameUtils::FormatFixed(ToFloat(tenths) / 10, 1);
}

/// What strengthening to `level` adds to an amount that grows at this share of the usual pace.
int Gain(int amount, int level, float pace = 1) {
    // The product stays a float until the end, so a `pace` of 0.5 halves the gain before it
    // becomes a whole number. Level 0 gives 0, for which `GainNote` writes nothing.
    return ToInt(Param::QianhuaUp * ToFloat(level) * pace * ToFloat(amount));
}

std::string GainNote(int gain, std::string_view before, std::string_view unit = "") {
    // A gain of 3 with the unit 人 reads (+ 3人) in green. For 0 or less even `before` is left out,
    // so no stray space ends the line.
    return gain > 0 ? fmt::format("{}<color=green>(+ {}{})</color>", before, gain, unit) : "";
}

std::string SoonerNote(int interval, int level) {
    // Each level saves a fortieth of the interval, and fractions of a tenth are dropped. At level
    // 4 an interval of 30 tenths saves 120 / 40 = 3, shown as 0.3; at level 1 it saves 30 / 40,
    // which is 0, and the note stays away.
    const int saved = Product(level, interval) / 40;
    return saved > 0 ? fmt::format("<color=green>(- {})</color>", SecondsText(saved)) : "";
}

// Chooses what grows with the level: nothing, the number of targets, or `value` at half or full
// pace. For 附加技能 and 升级技能 `value` is a skill id, so a gain on it would have no meaning.
std::string ClosingNote(const Passive& passive, int count, int level) {
    switch (passive.passiveType) {
        case 神圣攻击:
        case 神圣护甲:
        case 附加技能:
        case 升级技能:
        // These two have their notes inside the text.
        case 自动攻击:
        case 自动治疗: return "";
        case 分裂箭:
        // The level adds targets here, so the note counts people and takes no account of `value`.
        case 分裂攻击: return GainNote(Gain(count, level), " ", "人");
        case 提高力量属性百分比:
        case 提高敏捷属性百分比:
        case 提高体魄属性百分比:
        case 召唤生物继承属性: return GainNote(Gain(passive.value, level, 0.5f), " ");
        // A newly added kind lands here, so one whose `value` is an id or a time needs its own
        // case above.
        default: return GainNote(Gain(passive.value, level), " ");
    }
}

}  // namespace

std::string PassiveManager::PassiveText(const Passive& passive, int qianghuaLevel) const {
    // Must come before the lookup, because the kind serves as an index into `kinds`.
    if (!IsKnown(passive.passiveType)) return "";
    // A negative level counts as 0, and one beyond the cap shows the gain of the cap.
    const int level = std::clamp(qianghuaLevel, 0, DuanzaoManager::qianghuaMax);
    // Without a `ballistic` the count is 0, and so the notes about more targets stay empty.
    const BallisticData shot = passive.ballistic.value_or(BallisticData{});
    // The loader gives 释放弹道 no `ballistic` when its cell is empty, unlike the kinds of
    // `NeedsBallistic`. Its sentence tells of the shot's chance, count and damage, so without one
    // it is left out.
    const bool firesNothing = passive.passiveType == 释放弹道 && !passive.ballistic;

    using fmt::arg;
    // All arguments are worked out for every kind, whichever its sentence uses. `SkillName`
    // therefore also gets a `value` that is a plain amount, and relies on giving an empty name for
    // an unknown id. As an example, 暴击 with a `value` of 15 reads 暴击 + 15%.
    const std::string text = fmt::format(
        fmt::runtime(firesNothing ? "" : kinds[Index(passive.passiveType)].text), arg("v", passive.value),
        arg("r", passive.rate), arg("seconds", SecondsText(passive.value)),
        arg("skill", Skills().SkillName(passive.skillId)), arg("valueSkill", Skills().SkillName(passive.value)),
        arg("buffs", Buffs().BuffTexts(passive)), arg("buffChance", Buffs().BuffText(passive)),
        arg("chance", shot.rate), arg("count", shot.count), arg("damage", shot.damagePre),
        arg("sooner", SoonerNote(passive.value, level)), arg("more", GainNote(Gain(shot.count, level), "")));
    return text + ClosingNote(passive, shot.count, level);
}

}  // namespace kelvarin
