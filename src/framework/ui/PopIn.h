#pragma once

#include <vector>

#include "engine/draw/Drawable.h"

namespace kelvarin {

/// How a dialog's box appears: it grows from nothing while some of its parts fade in. Its owner starts it on showing
/// and advances it every frame.
class PopIn {
public:
    static constexpr float animeTime = 0.2f;

    void Bind(Node& box, std::vector<Drawable*> fadingParts = {});

    void Start();
    void Advance();
    /// The seconds since `Start`; negative before it.
    float CurrentTime() const { return _currentTime; }

private:
    void Pose() const;

    Node* _box = nullptr;
    std::vector<Drawable*> _fadingParts;
    float _currentTime = -1;
};

}  // namespace kelvarin
