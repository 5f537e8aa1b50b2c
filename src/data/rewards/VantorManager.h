#pragma once

#include <functional>

#include "framework/Singleton.h"

namespace kelvarin {

struct VideoInfo;

/// Rewarded videos: a bonus in return for watching one. A player without ads gets the bonus at once. One video is
/// kept loaded ahead, and the next is asked for whenever one closes.
class VantorManager : public Singleton<VantorManager> {
public:
    /// Listens to the video service and loads the first video. Once, at start-up.
    void LoadRewardAD();

    /// `reward` runs when the service says the video has earned it, or at once without ads, and only that once. A later
    /// call takes the place of an earlier one whose video has not paid yet. With no video ready the player is told, and
    /// nothing runs.
    void ShowRewardAD(std::function<void()> reward);

private:
    void OnReward(const VideoInfo& info);
    void OnClosed(const VideoInfo& info);
    /// Runs the waiting reward and forgets it.
    void Pay();
    static void Load();

    /// Empty once paid, so that a reward that the service tells again brings nothing.
    std::function<void()> _onReward;
};

inline VantorManager& Videos() {
    return VantorManager::Instance();
}

}  // namespace kelvarin
