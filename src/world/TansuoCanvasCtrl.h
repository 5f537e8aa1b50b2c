#pragma once

#include <deque>

#include "data/cities/CityData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// An exploration, step by step: the next battleground full screen with its story, a button to fight it and one to
/// give up. The steps are drawn at random when the exploration begins.
class TansuoCanvasCtrl : public UICtrl {
public:
    void Init() override;
    using UICtrl::Show;
    /// Draws the steps of a new run and shows the first.
    void Show(int tansuoId);
    /// Shows the step at the front.
    void Forward();
    void Go();
    void Return();
    void Clear();
    /// No step is left.
    bool IsSuccess() const { return _tansuoItemDatas.empty(); }

private:
    Text* _title = nullptr;
    Text* _descText = nullptr;
    int _tansuoId = 0;
    std::deque<TansuoItemData> _tansuoItemDatas;
    Image* _background = nullptr;
    int _index = 0;
};

}  // namespace kelvarin
