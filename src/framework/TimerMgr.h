#pragma once

#include <any>
#include <functional>
#include <vector>

#include <tsl/ordered_map.h>

#include "framework/SceneSingleton.h"

namespace kelvarin {

/// Calls back after a delay, once or again and again. Unlike a routine, a timer belongs to no node and survives scene
/// loads.
class TimerMgr : public SceneSingleton<TimerMgr> {
public:
    using TimerHandler = std::function<void(const std::any& param)>;

    void Init();

    /// Calls `repeat` times, or with 0 or less without end: first after `delay` seconds, then `interval` after each
    /// call. Returns the timer's id, or 0 when there is no handler or a time is negative.
    int Schedule(TimerHandler onTimer, std::any param, int repeat, float interval, float delay);
    int Schedule(TimerHandler onTimer, int repeat, float interval, float delay);
    int ScheduleOnce(TimerHandler onTimer, std::any param, float delay);
    int ScheduleOnce(TimerHandler onTimer, float delay);

    /// From this moment the timer calls no more.
    void UnShedule(int timerID);

    void Update() override;

private:
    static constexpr int endless = -1;

    /// One timer: what it calls and with what, how often, and how long until the next call.
    struct TimerNode {
        int timerID;
        TimerHandler OnTimer;
        std::any param;
        int repeat;
        float nextTriggerTime;
        float curTime;
        float interval;
        bool isCancel = false;
    };

    void Advance(TimerNode& timer);

    tsl::ordered_map<int, TimerNode> timerNodes;
    int autoTimerID = 1;
    std::vector<int> removeTimerQueue;
};

}  // namespace kelvarin
