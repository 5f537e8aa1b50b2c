/*
 * Loads the exchange table and carries out single trades between the inventory and the item
 * manager. Trade tests the payment and then the room before it touches anything.
 */
#include "data/items/DuihuanManager.h"

#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"

namespace kelvarin {

void DuihuanManager::Init() {
    _duihuanDatas.Load([](const Row& row) {
        return DuihuanData{row[0].Int(), row[1].Int(), row[2].Int(), row[3].Int(), row[4].Int()};
    });
}

DuihuanManager::Outcome DuihuanManager::Trade(const DuihuanData& trade) const {
    GameManager& game = Game();
    if (game.ItemCount(trade.needItemId) < trade.count) return Outcome::TooFew;

    const int itemId = trade.duihuanItemId;
    if (Items().IsEquip(itemId)) {
        if (!game.HasEmptyBeibaoItem()) return Outcome::NoRoom;
        // The item manager takes the piece in first, because the inventory is given the id that
        // this returns.
        game.AddEquipItem(Items().AddEquipItem(Items().CreateEquipItem(itemId, ItemLevel::传说)));
    } else {
        if (!game.HasItemKongjian(itemId)) return Outcome::NoRoom;
        game.AddItem(itemId, std::max(1, trade.itemCount));
    }
    // Payment comes last, so each refusal above leaves the inventory as it was. The room is
    // therefore judged with the payment still in it.
    game.RemoveItem(trade.needItemId, trade.count);
    return Outcome::Done;
}

}  // namespace kelvarin
