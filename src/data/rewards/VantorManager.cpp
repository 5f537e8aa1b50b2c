/*
 * Shows rewarded videos and runs the caller's reward when one has been earned. `LoadRewardAD`
 * hooks up to the service's events, `ShowRewardAD` keeps the reward in `_onReward`, and `Pay` runs
 * it, from `OnReward` or at once for a VIP. Loading goes round in a circle, as a closed video asks
 * for the next one.
 */
#include "data/rewards/VantorManager.h"

#include "BuildSettings.h"
#include "data/player/GameManager.h"
#include "engine/core/Log.h"
#include "framework/Messenger.h"
#include "platform/Platform.h"

namespace kelvarin {

namespace {

RewardedVideo& VideoService() {
    return *Platform::Get().videos;
}

constexpr std::string_view placement = BuildSettings::adPlacement;

}  // namespace

void VantorManager::Load() {
    VideoService().Load(placement, {});
}

void VantorManager::LoadRewardAD() {
    Log::Info("LoadReward");
    RewardedVideo& videos = VideoService();
    // The listeners come before the first `Load`, so that its outcome is logged too. A second call
    // would add them all again.
    videos.onLoaded.Add([](const VideoInfo& info) { Log::Info("Developer callback onAdLoad :{}", info.placementId); });
    videos.onLoadFailed.Add([](const VideoInfo& info) {
        Log::Info("Developer callback onAdLoadFail :{} {} {}", info.placementId, info.errorCode, info.errorMessage);
    });
    videos.onStarted.Add([](const VideoInfo& info) { Log::Info("onAdVideoStartEvent {}", info.ToJson()); });
    videos.onEnded.Add([](const VideoInfo& info) { Log::Info("onAdVideoEndEvent {}", info.ToJson()); });
    videos.onPlayFailed.Add([](const VideoInfo& info) { Log::Info("onAdVideoPlayFail {}", info.ToJson()); });
    videos.onClicked.Add(
        [](const VideoInfo& info) { Log::Info("Developer callback onAdClick :{}", info.placementId); });
    videos.onRewarded.Add([this](const VideoInfo& info) { OnReward(info); });
    videos.onClosed.Add([this](const VideoInfo& info) { OnClosed(info); });
    Load();
}

void VantorManager::ShowRewardAD(std::function<void()> reward) {
    // Stored before the VIP check, because `Pay` takes the reward from here.
    _onReward = std::move(reward);
    if (Game().IsVip()) return Pay();
    Log::Info("ShowReward");
    if (VideoService().IsReady(placement)) {
        Log::Info("视频准备就绪");
        VideoService().Show(placement);
        return;
    }
    Messenger::Get().Dialog("广告加载失败,请稍后再试");
    Log::Info("ad not ready, check your log");
    // No video was shown, so there is no closing event to ask for the next one.
    Load();
}

void VantorManager::OnReward(const VideoInfo& info) {
    Pay();
    Log::Info("onReward {}", info.ToJson());
}

void VantorManager::Pay() {
    // Emptied before the reward runs, so that a reward which itself calls `ShowRewardAD` does not
    // lose the new one.
    if (const std::function<void()> reward = std::exchange(_onReward, {})) reward();
}

void VantorManager::OnClosed(const VideoInfo& info) {
    Log::Info("onAdVideoClosedEvent {}", info.ToJson());
    Load();
}

}  // namespace kelvarin
