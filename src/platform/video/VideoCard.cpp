/*
 * Adds up frame times until the card's length is reached, shows the progress, and reports on
 * closing whether the full time had passed.
 */
#include "platform/video/VideoCard.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kelvarin {

void VideoCard::Awake() {
    Get<Button>("Content/Picture").onClick.Add([this] { onClick.Emit(); });
    Get<Button>("CloseBtn").onClick.Add(this, &VideoCard::Close);
    ShowProgress();
}

void VideoCard::Update() {
    _elapsed += Time::Delta();
    _elapsed < length ? ShowProgress() : Close();
}

void VideoCard::ShowProgress() {
    // Rounded up, so 2.1 seconds left show as 3.
    Get<Text>("Content/Countdown").SetText(fmt::format("{} 秒后获得奖励", ToInt(std::ceil(length - _elapsed))));
    Get<Image>("Content/Progress/Fill").fillAmount = _elapsed / length;
}

void VideoCard::Close() {
    GetNode().Destroy();
    onClose.Emit(_elapsed >= length);
}

}  // namespace kelvarin
