#pragma once

/// The items that the rules know by id.

namespace kelvarin::ItemIds {

/// Materials up to this id are the common ones: the shop sells them, and they drop by the handful.
inline constexpr int LastCommonMaterial = 9;
/// Keeps a failed strengthening from costing a level.
inline constexpr int Charm = 13;
/// The bundles of resources start here: ten ids for each resource, one for each quality.
inline constexpr int FirstBundle = 30000;
/// The soul stones start here, one id for each quality.
inline constexpr int FirstHunshi = 30040;
/// The soul stones that rewards give.
inline constexpr int RewardHunshi = 30045;
/// The certificate that leads back to 勇者. No draw gives it.
inline constexpr int YongzheProve = 40022;

}  // namespace kelvarin::ItemIds
