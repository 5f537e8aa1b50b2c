#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/PopIn.h"

namespace kelvarin {

/// A part of a reward window, which pops in from nothing each time it is shown.
class RewardWindowCtrl : public Component {
public:
    /// Starts the pop-in from scale 0 and shows the part.
    virtual void Show();
    void Hide() { GetNode().SetActive(false); }
    void Update() override { WindowAnimation(); }
    /// One frame of the pop-in.
    void WindowAnimation() { _popIn.Advance(); }

protected:
    ~RewardWindowCtrl() override = default;

private:
    PopIn _popIn;
};

}  // namespace kelvarin
