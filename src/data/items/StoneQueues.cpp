/*
 * Sorts unlocked stones by quality and hands them out three at a time, lowest quality first when
 * the caller asks `LowestWithThree` before `TakeThree`.
 */
#include "data/items/StoneQueues.h"

#include "data/items/ItemManager.h"

namespace kelvarin {

StoneQueues::StoneQueues(std::span<const ItemCollection> inventory) {
    for (const ItemCollection& entry : inventory)
        if (!entry.isLock && Items().IsBaoshi(entry.itemType)) Add({entry.itemId, entry.count});
}

void StoneQueues::Add(ItemContainer stones) {
    const size_t level = Index(Items().GetItemLevel(stones.itemId));
    // 传说 cannot rise further and has no queue, so its stones are dropped here.
    if (level >= _queues.size()) return;
    _queues[level].stacks.push_back(stones);
    _queues[level].count += stones.count;
}

std::optional<ItemLevel> StoneQueues::LowestWithThree() const {
    for (size_t level = 0; level < _queues.size(); ++level)
        if (_queues[level].count >= 3) return static_cast<ItemLevel>(level);
    return std::nullopt;
}

std::array<int, 3> StoneQueues::TakeThree(ItemLevel level) {
    Queue& queue = _queues[Index(level)];
    std::array<int, 3> itemIds{};
    for (int& itemId : itemIds) {
        itemId = queue.stacks.front().itemId;
        // An emptied stack leaves at once, so the front has a stone to give as long as stacks are
        // added with at least one.
        if (--queue.stacks.front().count == 0) queue.stacks.pop_front();
        --queue.count;
    }
    return itemIds;
}

}  // namespace kelvarin
