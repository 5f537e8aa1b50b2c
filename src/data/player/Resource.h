#pragma once

#include "data/Enums.h"

namespace kelvarin {

/// Soul stones are none of these.
enum class ResourceType { 金钱, 木材, 铁矿, 粮食 };

template <>
inline constexpr auto enumNames<ResourceType> = Names("金钱", "木材", "铁矿", "粮食");

/// The most that the player can hold of a resource, or of soul stones.
inline constexpr int resourceMax = 999'999'999;

/// A price or a gain.
struct ResourceConsume {
    int jinqian = 0;
    int mucai = 0;
    int liangshi = 0;
    int tiekuang = 0;
    int hunshi = 0;

    /// The order in which a bundle is added, spent and checked.
    static constexpr std::array types{ResourceType::金钱, ResourceType::木材, ResourceType::粮食, ResourceType::铁矿};

    int Of(ResourceType type) const {
        return IsKnown(type) ? std::array{jinqian, mucai, tiekuang, liangshi}[Index(type)] : 0;
    }

    bool operator==(const ResourceConsume&) const = default;
};

}  // namespace kelvarin
