/*
 * Packs a city, a type and an id into one decimal number and takes it apart again: the id fills
 * the last four digits, the type the fifth, and the city the rest.
 */
#include "framework/utils/Control.h"

namespace kelvarin::GameUtils {

namespace {

constexpr int cityStep = 100000;
constexpr int typeStep = 10000;

}  // namespace

int GetControl(int cityId, int controlType, int itemId) {
    // City 12, type 2 and item 34 give 1220034. Decoding restores them only while itemId stays
    // within 0 to 9999 and controlType within 0 to 9.
    return cityId * cityStep + controlType * typeStep + itemId;
}

Control ControlDecode(int code) {
    return {code / cityStep, static_cast<ControlType>(code % cityStep / typeStep), code % typeStep};
}

void LoadControls(std::vector<int>& controls, const ControlContainer& container) {
    const auto append = [&](ControlType type, const std::vector<int>& ids) {
        for (const int id : ids) controls.push_back(GetControl(container.cityObject, static_cast<int>(type), id));
    };
    append(ControlType::建筑, container.buildItemObjects);
    append(ControlType::单位, container.roleObjects);
    append(ControlType::按钮, container.CityBtnTypes);
    append(ControlType::探索, container.tansuoObjects);
    append(ControlType::商品, container.itemObjects);
    append(ControlType::挑战, container.challengeObjects);
}

}  // namespace kelvarin::GameUtils
