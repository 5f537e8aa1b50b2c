/*
 * Writes a video event's placement, error code and message as one JSON object.
 */
#include "platform/video/RewardedVideo.h"

#include <nlohmann/json.hpp>

namespace kelvarin {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(VideoInfo, placementId, errorCode, errorMessage)

std::string VideoInfo::ToJson() const {
    return nlohmann::json(*this).dump();
}

}  // namespace kelvarin
