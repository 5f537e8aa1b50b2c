#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace kelvarin {

/// The full-screen card that stands for a video. It counts three seconds down and closes, unless the player closes it
/// first.
class VideoCard : public Component {
public:
    Signal<> onClick;
    /// Says whether it was watched to the end. The card is gone by then.
    Signal<bool> onClose;

    void Awake() override;
    void Update() override;

private:
    static constexpr float length = 3;

    void ShowProgress();
    void Close();

    float _elapsed = 0;
};

}  // namespace kelvarin
