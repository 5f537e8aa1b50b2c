#pragma once

#include <deque>
#include <span>

#include "data/items/ItemData.h"

namespace kelvarin {

/// The stones and gems that wait to be combined, in one queue for each quality that can still rise.
class StoneQueues {
public:
    /// Those of an inventory that are not locked, in its order.
    explicit StoneQueues(std::span<const ItemCollection> inventory);

    void Add(ItemContainer stones);
    std::optional<ItemLevel> LowestWithThree() const;
    /// The item ids at the front of a queue that holds at least three.
    std::array<int, 3> TakeThree(ItemLevel level);

private:
    /// The stones of one quality, oldest first, and how many there are.
    struct Queue {
        /// Whole stacks, since one may hold millions.
        std::deque<ItemContainer> stacks;
        std::int64_t count = 0;
    };

    std::array<Queue, Index(ItemLevel::传说)> _queues;
};

}  // namespace kelvarin
