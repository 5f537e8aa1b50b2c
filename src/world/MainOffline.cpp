#include "data/player/CaijiManager.h"
#include "data/player/GameManager.h"
#include "dialogs/DialogManager.h"
#include "engine/core/Log.h"
#include "framework/HttpUtils.h"
#include "framework/Param.h"
#include "world/Main.h"

namespace kelvarin {

namespace {

/// Away, the buildings gather once every five seconds and bring in six tenths of what they would.
constexpr int offlineTick = 5;
constexpr float offlineShare = 0.6f;
/// A time away this short, or shorter, earns nothing.
constexpr int shortestAway = 10;
constexpr int hour = 3600;

/// The server's time in a reply; nothing, and a line in the log, when there is none to be read.
std::optional<int> ServerTime(const std::optional<std::string>& err, const std::optional<std::string>& body) {
    if (err) {
        Log::Warning("the server's time could not be asked for: {}", *err);
        return std::nullopt;
    }
    return GameUtils::ServerTime(*body);
}

int Difference(int later, int earlier) {
    return Saturate(std::int64_t{later} - earlier);
}

/// The product comes first, and then the share of it in single precision.
int OfflineAmount(int perTick, int ticks) {
    return ToInt(ToFloat(Product(perTick, ticks)) * offlineShare);
}

}  // namespace

void Main::OfflineResource(int saveTime) {
    // The save was written before any server time was known, or with the device's clock behind it.
    if (saveTime == 0) return;
    _leaveTime = saveTime;
    if (Game().Time() != 0) return ShowOffLineReward(Difference(Game().Time(), _leaveTime));
    AskTime(&Main::GetTime);
}

void Main::GetTime(const Reply& err, const Reply& body) {
    const std::optional<int> time = ServerTime(err, body);
    if (!time) return;
    Game().SetTime(*time);
    ShowOffLineReward(Difference(*time, _leaveTime));
}

void Main::OnApplicationPause(bool pauseStatus) {
    if (!pauseStatus && _pasueTime == 0) return;
    AskTime(pauseStatus ? &Main::AppPause : &Main::AppStart);
}

void Main::AppPause(const Reply& err, const Reply& body) {
    const std::optional<int> time = ServerTime(err, body);
    if (!time) return;
    _pasueTime = *time;
    Game().SetTime(*time);
}

void Main::AppStart(const Reply& err, const Reply& body) {
    const std::optional<int> time = ServerTime(err, body);
    if (!time) return;
    // The shop's countdown runs on for the whole time away, past the cap of the income.
    if (const int seconds = Difference(*time, _pasueTime); seconds > 0) {
        ShowOffLineReward(seconds);
        Game().shopRefreshTime -= ToFloat(seconds);
    }
    _pasueTime = 0;
}

void Main::ShowOffLineReward(int seconds) {
    if (seconds <= shortestAway) return;
    // An offer still unclaimed is added to, and both together count no more hours than one time away of them all.
    const int cap = Param::offlineHour * hour;
    const int earlier = Dialogs().OffLineSecondsWaiting();
    const int ticks = std::min(Sum(earlier, seconds), cap) / offlineTick - std::min(earlier, cap) / offlineTick;
    const ResourceConsume yield = Caiji().GetCaijiResource();
    const ResourceConsume offer{
        .jinqian = OfflineAmount(yield.jinqian, ticks),
        .mucai = OfflineAmount(yield.mucai, ticks),
        .liangshi = OfflineAmount(yield.liangshi, ticks),
        .tiekuang = OfflineAmount(yield.tiekuang, ticks),
        .hunshi = 0,
    };
    // Once the hours are used up nothing more is earned, but an offer that waits still hears of the time.
    if (Caiji().IsEmpty(offer) && earlier == 0) return;
    // The dialog is told the whole time away, so that it can say when the cap was reached.
    Dialogs().OffLineReward(offer, seconds);
}

void Main::AskTime(void (Main::*handler)(const Reply&, const Reply&)) {
    HttpUtils::Post(Param::domain + "/Common/Time", {},
                    [main = Ref<Main>(this), handler](const Reply& err, const Reply& body) {
                        if (main) (main.Get()->*handler)(err, body);
                    });
}

}  // namespace kelvarin
