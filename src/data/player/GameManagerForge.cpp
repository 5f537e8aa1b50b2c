/*
 * Runs the three jobs of the forge on a piece: strengthening, punching sockets and setting gems.
 * Each job finds the piece, works out the price, makes all its refusals, and only then spends and
 * changes the piece through `Items()`. Because of that order a refusal costs nothing, while a
 * failed roll still costs the full price.
 */
#include "data/items/DuanzaoManager.h"
#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/rewards/AchieveManager.h"
#include "framework/Param.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

/// The stone and the iron ore of one attempt, and its odds in percent.
struct AnvilPrice {
    int itemId = 0;
    int tiekuang = 0;
    int rate = 0;
};

/// Takes the price, or says what is missing.
std::string Pay(GameManager& game, const AnvilPrice& price) {
    // This only checks. The caller takes the stone and the ore itself, after its own last refusal.
    if (game.ItemCount(price.itemId) <= 0) return Items().ItemName(price.itemId) + "数量不足";
    if (game.tiekuang < price.tiekuang) return "铁矿数量不足";
    return {};
}

// The search covers the item manager's table and not the inventory, which is why worn pieces are
// found too. The pointer leads to the manager's own record.
const EquipItem* PieceOf(int equipId) {
    const auto found = Items().equipItems.find(equipId);
    return found == Items().equipItems.end() ? nullptr : &found->second;
}

}  // namespace

AnvilAttempt GameManager::Strengthen(int equipId) {
    const EquipItem* piece = PieceOf(equipId);
    if (!piece) return {.refused = "没有这件装备"};
    const DuanzaoManager& duanzao = Duanzao();
    // The level before the attempt sets the ore and the odds, and has to be read before `Qianghua`
    // changes it.
    const int step = piece->qianghuaLevel;
    const QianghuaData& row = duanzao.GetQianghuaData(piece->itemLevel);
    const AnvilPrice price{row.itemId, duanzao.QianghuaTiekuang(row.tiekuangCount, step),
                           duanzao.QianghuaRate(row.rate, step)};
    if (std::string refused = Pay(*this, price); !refused.empty()) return {.refused = std::move(refused)};
    // The price is checked first, so a piece at the highest level is reported as short of material
    // when both apply.
    if (step >= DuanzaoManager::qianghuaMax) return {.refused = "已强化到最高等级"};
    RemoveItem(price.itemId, 1);
    AddResource(ResourceType::铁矿, -price.tiekuang);

    // The charm is spent before the roll, so a successful attempt uses it up as well.
    const bool isProtected = ItemCount(ItemIds::Charm) > 0 && useQianghua;
    if (isProtected) RemoveItem(ItemIds::Charm, 1);
    AnvilOutcome outcome = AnvilOutcome::失败;
    if (GameUtils::IsInRate(price.rate)) {
        Items().Qianghua(equipId, 1);
        outcome = AnvilOutcome::成功;
        Achieves().Detection(AchieveType::强化等级, piece->qianghuaLevel);
    } else if (GameUtils::IsInRate(70) && !isProtected) {
        // Reached when the main roll failed, the second roll hit and no charm was spent. At a rate
        // of 40, 60 attempts in 100 fail, and 42 of the 100 cost a level.
        Items().Qianghua(equipId, -1);
        outcome = AnvilOutcome::降级;
    }
    // Every paid attempt counts, whatever its outcome.
    Increase(qianghuaCount, 1);
    Achieves().Detection(AchieveType::强化次数);
    return {.outcome = outcome};
}

AnvilAttempt GameManager::Punch(int equipId) {
    const EquipItem* piece = PieceOf(equipId);
    if (!piece) return {.refused = "没有这件装备"};
    const DuanzaoManager& duanzao = Duanzao();
    // The sockets already there, filled or empty, set the price and odds of the next one.
    const int step = static_cast<int>(piece->slotDatas.size());
    const QianghuaData& row = duanzao.GetDakongData(piece->itemLevel);
    const AnvilPrice price{row.itemId, duanzao.DakongTiekuangCount(row.tiekuangCount, step),
                           duanzao.GetDakongSuccessRate(row.rate, step)};
    if (std::string refused = Pay(*this, price); !refused.empty()) return {.refused = std::move(refused)};
    if (step >= DuanzaoManager::slotMax) return {.refused = "装备孔槽已达上限"};
    RemoveItem(price.itemId, 1);
    AddResource(ResourceType::铁矿, -price.tiekuang);
    // A failure costs only the price; the piece keeps its sockets and gems.
    if (!GameUtils::IsInRate(price.rate)) return {.outcome = AnvilOutcome::失败};
    Items().Dakong(equipId);
    return {.outcome = AnvilOutcome::成功};
}

std::optional<Passive> GameManager::Inlay(int equipId, int itemId, std::size_t socket, std::string& refused) {
    const EquipItem* piece = PieceOf(equipId);
    if (!piece) {
        refused = "没有这件装备";
        return {};
    }
    // An `itemId` of 0 marks an empty socket. The range test must stay ahead of the indexing.
    if (!Items().HasEmptySlot(*piece) || socket >= piece->slotDatas.size() || piece->slotDatas[socket].itemId != 0) {
        refused = "装备没有空闲的孔槽";
        return {};
    }
    if (ItemCount(itemId) <= 0 || Items().GetItemType(itemId) != ItemType::宝石) {
        refused = Items().ItemName(itemId) + "数量不足";
        return {};
    }
    const int cost = Duanzao().GetXiangqianHunshiCount(Items().GetItemLevel(itemId));
    if (hunshi < cost) {
        refused = fmt::format("{}数量不足", Param::Hunshi);
        return {};
    }
    // No refusal follows from here on. `refused` is written only when something is refused, so
    // after a success it still holds whatever the caller passed in.
    RemoveItem(itemId, 1);
    AddHunshi(-cost);
    std::optional<Passive> bonus = Items().Xiangqian(equipId, itemId, static_cast<int>(socket));
    Increase(xiangqianCount, 1);
    Achieves().Detection(AchieveType::镶嵌次数);
    return bonus;
}

}  // namespace kelvarin
