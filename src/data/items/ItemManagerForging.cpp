/*
 * Strengthens pieces of equipment, sets gems into their sockets, and combines three stones into
 * one of the next quality. Changes to a piece go straight into the stored piece through the
 * reference that `Piece` returns. A gem's type is looked up in `gems`, and a type that is not
 * listed there gets a random passive. Both ways of combining build a `StoneQueues` from the
 * inventory and hand it to `CombineThree`, which changes queues and inventory together so that
 * they stay in step.
 */
#include "data/items/DuanzaoManager.h"
#include "data/items/ItemManager.h"
#include "data/items/StoneQueues.h"
#include "data/player/GameManager.h"
#include "engine/core/Lists.h"
#include "framework/ColorManager.h"
#include "framework/Messenger.h"
#include "framework/Param.h"

namespace kelvarin {

namespace {

using enum PassiveType;

constexpr int qianghuaMax = DuanzaoManager::qianghuaMax;

/// The gems that always give the same thing.
constexpr struct Gem {
    BaoshiType type;
    PassiveType passiveType;
    std::string_view effect;
    /// What stands before the numbers in the preview, and after each.
    std::string_view lead = " ";
    std::string_view unit = "%";
} gems[] = {
    {BaoshiType::血精石, 增加血量, "增加血量", " ", ""},
    {BaoshiType::强击石, 增加攻击力百分比, "增加攻击力"},
    {BaoshiType::金刚石, 增加防御力百分比, "增加防御力", "  或 "},
    {BaoshiType::迅捷石, 增加攻击速度, "增加攻击速度"},
    {BaoshiType::神速石, 增加移动速度, "增加移动速度"},
    {BaoshiType::饮血石, 吸血, "增加吸血"},
    {BaoshiType::天佑石, 暴击防御, "增加暴击防御"},
    {BaoshiType::黄宝石, 命中, "增加命中"},
    {BaoshiType::月光石, 暴击, "增加暴击"},
};

constexpr std::string_view mysteryEffect = "增加随机属性";

/// What one combination made, or why it made nothing.
struct Combined {
    // Id 0 means that nothing was made, and `refusal` then holds the text to show.
    int itemId = 0;
    std::string_view refusal;
};

/// Combines three stones of a quality. When it cannot, it changes nothing and says why; `full` is what it says when
/// the inventory has no room for the result: no free entry and no stack of it to join. The entry that the three may
/// empty is not counted on.
Combined CombineThree(StoneQueues& stones, ItemLevel level, std::string_view full) {
    if (Game().hunshi < DuanzaoManager::hechengHunshi) return {.refusal = "魂石数量不足"};
    // Drawn before the check for room, because whether a stack can take the result depends on its
    // id. The queues end below 传说, so a next quality exists.
    const int result = Items().GetRandomBaoshiId(ItemLevel{static_cast<int>(level) + 1});
    if (!Game().HasItemKongjian(result)) return {.refusal = full};

    for (const int itemId : stones.TakeThree(level)) Game().RemoveItem(itemId, 1);
    Game().AddItem(result, 1);
    Game().AddHunshi(-DuanzaoManager::hechengHunshi);
    // The new stone joins the queue of its own quality, where a later pass of `HechengBaoshiAll`
    // can use it.
    stones.Add({result, 1});
    return {.itemId = result};
}

}  // namespace

void ItemManager::Qianghua(int equipId, int level) {
    int& present = Piece(equipId).qianghuaLevel;
    // A piece at the cap is left as it is. Below it, the clamp also holds a negative `level` at 0.
    if (present < qianghuaMax) present = std::clamp(Sum(present, level), 0, qianghuaMax);
}

Passive ItemManager::CreateQianghuaPassive(const Passive& passive, int level) const {
    level = std::min(level, qianghuaMax);
    const float gain = Param::QianhuaUp * ToFloat(level);
    const PassiveType type = passive.passiveType;
    const float value = ToFloat(passive.value);

    if (passive.NeedsBallistic()) {
        BallisticData shot = passive.ballistic.value();
        shot.rate = 100;
        // Strengthening a volley adds shots: a gain of 0.5 turns 4 into 6.
        shot.count = ToInt((1 + gain) * ToFloat(shot.count));
        // Each level takes off a fortieth, so an interval of 40 at level 10 becomes 30. The floor
        // of 1 keeps it from reaching 0.
        const int interval = std::max(1, ToInt(value - ToFloat(level) * value / 40));
        return {.passiveType = type,
                .value = type == 自动攻击 ? interval : passive.value,
                .skillId = passive.skillId,
                .ballistic = shot};
    }
    // This depends on the order in which `PassiveType` is declared. With a gain of 0.5, a value of
    // 100 becomes 125 for a type in this span and 150 for one outside it.
    const bool atHalfPace = type >= 提高力量属性百分比 && type <= 召唤生物继承属性;
    return {.passiveType = type, .value = ToInt(value * (1 + (atHalfPace ? gain * 0.5f : gain)))};
}

std::string ItemManager::QianghuaText(const EquipItem& equipItem) const {
    const int level = std::min(equipItem.qianghuaLevel, qianghuaMax);
    if (level <= 0) return "";
    constexpr int nextColourAt[] = {5, 9, 12, 15, 18};
    // The position is the number of thresholds already reached: level 4 gives quality 0, level 5
    // gives 1, and 18 or more gives 5.
    const auto colour = static_cast<ItemLevel>(std::ranges::upper_bound(nextColourAt, level) - nextColourAt);
    return fmt::format("<color={}> + {}</color>", ColorManager::ItemLevelColor(colour), level);
}

bool ItemManager::IsQianghua(PassiveType passiveType) const {
    // The first test takes in whatever `PassiveType` declares up to 增加防御力, so a type inserted
    // before it would count as well.
    return passiveType <= 增加防御力 || passiveType == 增加攻击力百分比 || passiveType == 增加防御力百分比;
}

void ItemManager::Dakong(int equipId) {
    std::vector<SlotData>& slots = Piece(equipId).slotDatas;
    // Item id 0 marks the socket as empty, which is what `HasEmptySlot` and `Xiangqian` search
    // for.
    if (std::ssize(slots) < DuanzaoManager::slotMax) slots.push_back({0, Passive{}});
}

bool ItemManager::HasEmptySlot(const EquipItem& equipItem) const {
    return FindBy(equipItem.slotDatas, &SlotData::itemId, 0) != nullptr;
}

std::optional<Passive> ItemManager::Xiangqian(int equipId, int itemId, int slotIndex) {
    std::vector<SlotData>& slots = Piece(equipId).slotDatas;
    const ItemData& gem = itemDatas[itemId];
    // The strength is rolled here, once, and then stored with the socket. For a gem that is not in
    // `gems` the type is random too, so the caller learns it from the returned passive.
    const Passive passive = CreateEquipPassive(gem.itemType, BaoshiTypeToPassiveType(BaoshiType{gem.itemValue}),
                                               RoleLevel::无, gem.itemLevel);

    if (slotIndex < -1 || slotIndex >= std::ssize(slots))
        throw Failure("the piece {} has no socket {}", equipId, slotIndex);
    // Index -1 picks the first empty socket. A given index is overwritten whatever it holds, so a
    // gem worth keeping has to come out through `Zaichu` first.
    SlotData* slot = slotIndex == -1 ? FindBy(slots, &SlotData::itemId, 0) : &slots[static_cast<size_t>(slotIndex)];
    if (!slot) return std::nullopt;
    *slot = {itemId, passive};
    return passive;
}

int ItemManager::Zaichu(int equipId, int slotIndex) {
    std::vector<SlotData>& slots = Piece(equipId).slotDatas;
    if (slotIndex < 0 || slotIndex >= std::ssize(slots))
        throw Failure("the piece {} has no socket {}", equipId, slotIndex);
    // The socket itself stays and goes back to its default state; the passive that was rolled for
    // the gem is gone.
    return std::exchange(slots[static_cast<size_t>(slotIndex)], SlotData{}).itemId;
}

PassiveType ItemManager::BaoshiTypeToPassiveType(BaoshiType baoshiType) const {
    const Gem* gem = FindBy(gems, &Gem::type, baoshiType);
    return gem ? gem->passiveType : GetRandomPassiveType();
}

std::string ItemManager::BaoshiTypeToPassiveRangeText(int itemId, ItemLevel itemLevel) const {
    if (GetItemType(itemId) != ItemType::宝石) return "当前物品选择错误";
    const Gem* gem = FindBy(gems, &Gem::type, BaoshiType{itemDatas[itemId].itemValue});
    if (!gem) return std::string(mysteryEffect);
    // `CreateEquipPassive` draws from this same range, so the preview agrees with what setting the
    // gem can give.
    const auto [low, high] = CreateEquipPassiveRange(ItemType::宝石, gem->passiveType, RoleLevel::无, itemLevel);
    const std::string text = fmt::format("{}{}{}{}", gem->effect, gem->lead, low, gem->unit);
    // A range of 2 to 4 for 强击石 reads "增加攻击力 2% ~ 4%", and a range of one number shows that number
    // alone.
    return low == high ? text : fmt::format("{} ~ {}{}", text, high, gem->unit);
}

std::string_view ItemManager::BaoshiTypeToPassiveText(BaoshiType baoshiType) const {
    const Gem* gem = FindBy(gems, &Gem::type, baoshiType);
    return gem ? gem->effect : mysteryEffect;
}

std::optional<int> ItemManager::HechengBaoshiOne() const {
    Messenger& messenger = Messenger::Get();
    // The soul stones are asked for before anything is looked at.
    if (Game().hunshi < DuanzaoManager::hechengHunshi) {
        messenger.Dialog("魂石数量不足");
        return std::nullopt;
    }
    StoneQueues stones(Game().items);
    const auto level = stones.LowestWithThree();
    if (!level) {
        messenger.Dialog("没有可以合成的宝石");
        return std::nullopt;
    }
    const Combined combined = CombineThree(stones, *level, "仓库已满，无法合成宝石");
    if (!combined.itemId) {
        messenger.Dialog(combined.refusal);
        return std::nullopt;
    }
    messenger.Text(fmt::format("合成出 {} 的 {}", Name(GetItemLevel(combined.itemId)), ItemName(combined.itemId)));
    return combined.itemId;
}

void ItemManager::HechengBaoshiAll(bool hasDialog) const {
    StoneQueues stones(Game().items);
    if (!stones.LowestWithThree()) {
        if (hasDialog) Messenger::Get().Dialog("没有可合成的宝石");
        return;
    }
    // The search starts again from the lowest quality on each pass, so results can rise further:
    // nine stones of one quality become three of the next and then one above that. Each pass
    // removes three stones and adds one, so the loop ends.
    while (const auto level = stones.LowestWithThree()) {
        if (const Combined combined = CombineThree(stones, *level, "仓库已满,无法继续合成宝石"); !combined.itemId) {
            if (hasDialog) Messenger::Get().Dialog(combined.refusal);
            return;
        }
    }
    Messenger::Get().Text("宝石合成成功");
}

ItemLevel ItemManager::GetHechengItemLevel(int itemId1, int itemId2, int itemId3) const {
    int sum = 0;
    for (const int itemId : {itemId1, itemId2, itemId3}) sum += static_cast<int>(itemDatas[itemId].itemLevel);
    // Integer division rounds the average down: qualities 1, 1 and 2 add up to 4, average 1, and
    // give 2.
    return std::min(ItemLevel{sum / 3 + 1}, ItemLevel::传说);
}

}  // namespace kelvarin
