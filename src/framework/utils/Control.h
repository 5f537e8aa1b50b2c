#pragma once

#include <vector>

namespace kelvarin {

enum class ControlType { 建筑, 单位, 按钮, 探索, 变量, 商品, 挑战 };

/// One thing that a city offers, which a single number can stand for.
struct Control {
    int cityId = 0;
    ControlType controlType = ControlType::建筑;
    int value = 0;

    bool operator==(const Control&) const = default;
};

/// All that an author gives one city, by id.
struct ControlContainer {
    int cityObject = 0;
    std::vector<int> buildItemObjects;
    std::vector<int> roleObjects;
    std::vector<int> CityBtnTypes;
    std::vector<int> tansuoObjects;
    std::vector<int> itemObjects;
    std::vector<int> challengeObjects;
};

namespace GameUtils {

int GetControl(int cityId, int controlType, int itemId);
Control ControlDecode(int code);
/// Appends the code of everything in the container.
void LoadControls(std::vector<int>& controls, const ControlContainer& container);

}  // namespace GameUtils
}  // namespace kelvarin
