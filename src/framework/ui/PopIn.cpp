/*
 * Grows a box and fades in its parts on one shared progress; Bind has to come before Start.
 */
#include "framework/ui/PopIn.h"

#include "engine/scene/Node.h"

namespace kelvarin {

void PopIn::Bind(Node& box, std::vector<Drawable*> fadingParts) {
    _box = &box;
    _fadingParts = std::move(fadingParts);
}

void PopIn::Start() {
    _currentTime = 0;
    Pose();
}

void PopIn::Advance() {
    // Before Start the time is -1.
    if (_currentTime < 0) return;
    _currentTime += Time::Delta();
    Pose();
}

void PopIn::Pose() const {
    // After 0.05 of the 0.2 seconds, progress is 0.25.
    const float progress = std::min(1.0f, _currentTime / animeTime);
    _box->scale = Vec2{progress};
    for (Drawable* part : _fadingParts) part->color.a = progress;
}

}  // namespace kelvarin
