#pragma once

#include <array>

#include "city/forge/DuanzaoWindow.h"
#include "engine/ui/Text.h"

namespace kelvarin {

/// The forge's combining tab: how many stones and gems of each quality the player holds, and three of a quality with
/// soul stones made into one of the next, once or as far as they go.
class Hecheng : public DuanzaoPanel {
public:
    void Init(DuanzaoWindow& duanzaoWindow) override;
    void Show() override;
    void Refresh();

private:
    void HechengOne();
    void HechengAll();

    std::array<Text*, 6> _baoshiTexts{};
};

}  // namespace kelvarin
