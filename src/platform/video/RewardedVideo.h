#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"

namespace kelvarin {

/// What comes with an event of a rewarded video.
struct VideoInfo {
    std::string placementId;
    /// For the two failures.
    int errorCode = 0;
    std::string errorMessage;

    std::string ToJson() const;
};

/// A service that shows a video in return for a reward. A video is loaded, shown once, and then has to be loaded anew.
class RewardedVideo {
public:
    using Event = Signal<const VideoInfo&>;
    using Extras = std::map<std::string, std::string>;

    Event onLoaded;
    Event onLoadFailed;
    Event onStarted;
    Event onEnded;
    Event onPlayFailed;
    Event onClicked;
    /// Only for a video that was watched to its end.
    Event onRewarded;
    /// The last event of every video that started.
    Event onClosed;

    virtual ~RewardedVideo() = default;

    virtual void Start(std::string_view appId, std::string_view appKey) = 0;
    virtual void SetDebugLog(bool on) = 0;
    virtual void Load(std::string_view placementId, const Extras& extras) = 0;
    virtual bool IsReady(std::string_view placementId) const = 0;
    virtual void Show(std::string_view placementId) = 0;
};

}  // namespace kelvarin
