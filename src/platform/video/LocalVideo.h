#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "platform/Inbox.h"
#include "platform/video/RewardedVideo.h"

namespace kelvarin {

/// A rewarded video that needs no network: it is a `VideoCard`.
class LocalVideo : public RewardedVideo {
public:
    explicit LocalVideo(Inbox& inbox) : _inbox(inbox) {}

    void Start(std::string_view, std::string_view) override { _started = true; }
    void SetDebugLog(bool on) override { _debugLog = on; }
    void Load(std::string_view placementId, const Extras& extras) override;
    bool IsReady(std::string_view placementId) const override { return _loaded == placementId && !_card; }
    void Show(std::string_view placementId) override;

private:
    void Raise(const Event& event, std::string_view name, const VideoInfo& info) const;

    Inbox& _inbox;
    bool _started = false;
    bool _debugLog = false;
    /// The placement that a video is ready for.
    std::optional<std::string> _loaded;
    Ref<Node> _card;
};

}  // namespace kelvarin
