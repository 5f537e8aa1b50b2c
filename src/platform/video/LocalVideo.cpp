/*
 * Stands in for a video service with a card made from a prefab. `Load` answers through the inbox
 * and remembers one placement, the latest; `Show` uses it up, opens the card and turns the card's
 * signals into the service's events.
 */
#include "platform/video/LocalVideo.h"

#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "platform/video/VideoCard.h"

namespace kelvarin {

void LocalVideo::Load(std::string_view placementId, const Extras&) {
    _inbox.Post([this, id = std::string(placementId)] {
        // Checked on delivery, so a `Start` that comes between `Load` and then still counts.
        if (!_started) return Raise(onLoadFailed, "failed to load", {id, 1, "the service was not started"});
        _loaded = id;
        Raise(onLoaded, "loaded", {id});
    });
}

void LocalVideo::Show(std::string_view placementId) {
    const VideoInfo info{std::string(placementId)};
    if (!IsReady(placementId)) return Raise(onPlayFailed, "failed to play", {info.placementId, 2, "no video is ready"});

    // One load pays for one showing, even if the card is closed early.
    _loaded.reset();
    _card = &Instantiate("Prefabs/Platform/VideoCard", Canvas::Main()->GetNode());
    auto& card = _card->Get<VideoCard>();
    card.onClick.Add([this, info] { Raise(onClicked, "clicked", info); });
    card.onClose.Add([this, info](bool watched) {
        // Closing early skips both events but still raises `onClosed`.
        if (watched) {
            Raise(onEnded, "ended", info);
            Raise(onRewarded, "rewarded", info);
        }
        Raise(onClosed, "closed", info);
    });
    Raise(onStarted, "started", info);
}

void LocalVideo::Raise(const Event& event, std::string_view name, const VideoInfo& info) const {
    if (_debugLog) Log::Info("video {}", name);
    event.Emit(info);
}

}  // namespace kelvarin
