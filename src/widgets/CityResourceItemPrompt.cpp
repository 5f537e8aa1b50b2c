/*
 * Shows a change of a resource as text that grows, then rises and fades, and at the end hides its
 * own node. `Show` resets position, scale and colour, then leaves the frames to `Float`.
 */
#include "widgets/CityResourceItemPrompt.h"

#include "engine/core/Time.h"

namespace kelvarin {

void CityResourceItemPrompt::Init() {
    _showTime = 0.3f;
    _moveTime = 1.5f;
    _text = &Get<Text>();
    // Kept from before any fade, since `Float` leaves the text fully transparent and `Show` has to
    // restore it.
    _color = _text->color;
    Hide();
}

void CityResourceItemPrompt::Show(ResourceType resourceType, int value) {
    if (value == 0) return;
    // Widened before the minus, because negating the lowest `int` would overflow; -5 gives " - 5".
    const auto sign = value > 0 ? fmt::format(" + {}", value) : fmt::format(" - {}", -static_cast<long long>(value));
    _text->SetText(std::string(Name(resourceType)) + sign);
    GetNode().SetActive(true);
    GetNode().position = {0, 0};
    GetNode().scale = {0, 0};
    _text->color = _color;
    StartRoutine(Float());
}

Routine CityResourceItemPrompt::Float() {
    for (float t = 0; t < _showTime; t += Time::Delta()) {
        // Grows in proportion to time: halfway through, at 0.15 of 0.3 seconds, the scale is 0.6.
        const float grown = 1.2f * std::clamp(t / _showTime, 0.0f, 1.0f);
        GetNode().scale = {grown, grown};
        co_await NextFrame{};
    }
    for (float t = 0; t < _moveTime; t += Time::Delta()) {
        const float p = std::clamp(t / _moveTime, 0.0f, 1.0f);
        GetNode().position = {0, 50 * p};
        _text->color = _color.WithAlpha(1 - p);
        co_await NextFrame{};
    }
    Hide();
}

}  // namespace kelvarin
