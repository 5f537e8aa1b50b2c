#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/rewards/VantorManager.h"
#include "platform/Platform.h"
#include "platform/video/RewardedVideo.h"

namespace kelvarin {

/// A video service that the test steers: whether a video is ready, and when it pays and closes.
class FakeVideos : public RewardedVideo {
public:
    bool ready = true;
    /// What the game asked for, in order: "load", "show".
    std::vector<std::string> calls;

    /// Puts a new one in the place of the platform's, has the rewarded videos listen to it, and returns it.
    static FakeVideos& Install() {
        auto fake = std::make_unique<FakeVideos>();
        FakeVideos& installed = *fake;
        Platform::Get().videos = std::move(fake);
        Videos().LoadRewardAD();
        installed.calls.clear();
        return installed;
    }

    void Start(std::string_view, std::string_view) override {}
    void SetDebugLog(bool) override {}
    void Load(std::string_view, const Extras&) override { calls.emplace_back("load"); }
    bool IsReady(std::string_view) const override { return ready; }
    void Show(std::string_view) override { calls.emplace_back("show"); }

    void Reward() const { onRewarded.Emit(VideoInfo{}); }
    void Close() const { onClosed.Emit(VideoInfo{}); }
};

}  // namespace kelvarin
