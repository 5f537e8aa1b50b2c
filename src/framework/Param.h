#pragma once

#include <string>
#include <string_view>

#include "BuildSettings.h"

/// The settings that are fixed when the game is built. Times are in seconds unless they say otherwise.

namespace kelvarin::Param {

inline constexpr float animationInterval = 0.1f;
inline constexpr int buildPeopleCount = 5;
/// Between two gathering ticks.
inline constexpr float caijiInterval = 4.0f;
/// Cells in a row of an item grid.
inline constexpr int itemRowCount = 7;
inline constexpr int shopRefreshTime = 900;
/// The shop's offers before any more are bought.
inline constexpr int defaultShopCount = 3;
/// 勇者, the class that the hero starts in.
inline constexpr int defaultPlayerRoleId = 22;
inline constexpr std::string_view Hunshi = "魂石";
inline constexpr float trainImprove = 0.2f;
/// The damage, in percent, of a split projectile on generated equipment.
inline constexpr int fenlie = 80;
inline constexpr int jianshe = 80;
/// The skills that the hero can have equipped.
inline constexpr int maxSkill = 4;
/// The population that the hero counts for when experience is shared out.
inline constexpr int playerRenkou = 15;
inline constexpr int version = 1;
inline constexpr int versionCode = 42;
inline constexpr int maxPopulation = 100;
/// Attribute points for each level.
inline constexpr int addPoint = 4;
inline constexpr int heroPoint = 1;
/// The most hours away that are paid for.
inline constexpr int offlineHour = 8;
/// How much a fixed passive grows with each level of strengthening.
inline constexpr float QianhuaUp = 0.1f;

// How often a day each of these can be had for a video.
inline constexpr int hunshiGiftCount = 10;
inline constexpr int qianghuaGiftCount = 5;
inline constexpr int baoshiGiftCount = 5;
inline constexpr int zhengmingGiftCount = 5;
inline constexpr int shopRefreshCount = 5;

/// The new-player gift code.
inline constexpr std::string_view keyCode = BuildSettings::keyCode;
/// The invitation to the players' chat group. Without a web address the gift dialog offers no link. Tests set one.
inline std::string chatLink{BuildSettings::chatLink};
/// What every request's address begins with; empty for the built-in server. Only `--server` changes it, at the start.
inline std::string domain{BuildSettings::domain};
/// How long a damage number floats.
inline constexpr float damageAnimtion = 1.0f;
/// The cooldown of a unit's blink.
inline constexpr float flashCd = 3.0f;

}  // namespace kelvarin::Param
