#pragma once

#include "data/rewards/VantorManager.h"
#include "platform/Platform.h"
#include "platform/video/RewardedVideo.h"

namespace kelvarin {

/// A video service that always has a video ready and pays when the test says so.
class PayingVideos : public RewardedVideo {
public:
    int shown = 0;

    void Start(std::string_view, std::string_view) override {}
    void SetDebugLog(bool) override {}
    void Load(std::string_view, const Extras&) override {}
    bool IsReady(std::string_view) const override { return true; }
    void Show(std::string_view) override { ++shown; }
    void Reward() const { onRewarded.Emit(VideoInfo{}); }

    /// Puts a new one in the place of the platform's, with the game's videos listening to it, and returns it.
    static PayingVideos& Install() {
        auto fake = std::make_unique<PayingVideos>();
        PayingVideos& installed = *fake;
        Platform::Get().videos = std::move(fake);
        Videos().LoadRewardAD();
        return installed;
    }
};

}  // namespace kelvarin
