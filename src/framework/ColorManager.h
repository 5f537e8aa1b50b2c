#pragma once

#include <string_view>

#include "engine/core/Color.h"

namespace kelvarin {

// The rules give these their values.
enum class ItemLevel : int;
enum class Camp : int;

/// The colours that the rules choose: of the two sides, of tabs, and of the six qualities.
namespace ColorManager {

inline constexpr Color actorIdent = Color::Rgb(89, 189, 207);
inline constexpr Color enemyIdent = Color::Rgb(210, 7, 19);
inline constexpr Color flagUnselected = Color::Rgb(159, 151, 137);
inline constexpr Color flagTextUnselected = Color::Rgb(166, 148, 148);

inline constexpr std::string_view colorHtml1 = "#A98D77";
inline constexpr std::string_view colorHtml2 = "#337357";
inline constexpr std::string_view colorHtml3 = "#40679E";
inline constexpr std::string_view colorHtml4 = "#6420AA";
inline constexpr std::string_view colorHtml5 = "#FF9BD2";
inline constexpr std::string_view colorHtml6 = "#FF9843";

/// The same six as colours, once `Init` has run.
inline Color ColorItem1, ColorItem2, ColorItem3, ColorItem4, ColorItem5, ColorItem6;

void Init();

/// White for a value that is no quality.
Color ItemLeveColor(ItemLevel level);
/// The code for `<color>` markup; empty for a value that is no quality.
std::string_view ItemLevelColor(ItemLevel level);
Color GetCampColor(Camp camp);

}  // namespace ColorManager
}  // namespace kelvarin
