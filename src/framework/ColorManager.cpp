/*
 * Looks up colours by quality and by camp. Init parses the six codes into the ColorItem variables
 * and must run before ItemLeveColor can return them; ItemLevelColor needs only the codes.
 */
#include "framework/ColorManager.h"

#include <iterator>

namespace kelvarin::ColorManager {

namespace {

// The position in the table is the value of the ItemLevel, counted from 0.
constexpr struct Quality {
    std::string_view html;
    Color* color;
} qualities[] = {
    {colorHtml1, &ColorItem1}, {colorHtml2, &ColorItem2}, {colorHtml3, &ColorItem3},
    {colorHtml4, &ColorItem4}, {colorHtml5, &ColorItem5}, {colorHtml6, &ColorItem6},
};

const Quality* Find(ItemLevel level) {
    // A negative level turns into a huge index, so the one comparison rejects it too.
    const auto index = static_cast<size_t>(level);
    return index < std::size(qualities) ? &qualities[index] : nullptr;
}

}  // namespace

void Init() {
    for (const Quality& quality : qualities) *quality.color = Color::Parse(quality.html).value();
}

Color ItemLeveColor(ItemLevel level) {
    const Quality* quality = Find(level);
    return quality ? *quality->color : Color::white;
}

std::string_view ItemLevelColor(ItemLevel level) {
    const Quality* quality = Find(level);
    return quality ? quality->html : "";
}

Color GetCampColor(Camp camp) {
    return camp == Camp{0} ? actorIdent : enemyIdent;
}

}  // namespace kelvarin::ColorManager
