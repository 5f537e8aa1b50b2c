/*
 * Keeps timers in the order they were scheduled and advances them once a frame. The other Schedule
 * forms all end in the five-argument one. It only adds at the end and UnShedule only marks, so a
 * handler may call either during the walk; Update erases the marked timers afterwards.
 */
#include "framework/TimerMgr.h"

namespace kelvarin {

void TimerMgr::Init() {
    timerNodes.clear();
    removeTimerQueue.clear();
    autoTimerID = 1;
}

int TimerMgr::Schedule(TimerHandler onTimer, std::any param, int repeat, float interval, float delay) {
    if (!onTimer || interval < 0 || delay < 0) return 0;
    const int id = autoTimerID;
    // Ids wrap through the negative numbers and pass over 0.
    autoTimerID = id == -1 ? 1 : static_cast<int>(static_cast<unsigned>(id) + 1);
    timerNodes.emplace(
        id, TimerNode{id, std::move(onTimer), std::move(param), repeat > 0 ? repeat : endless, delay, 0, interval});
    return id;
}

int TimerMgr::Schedule(TimerHandler onTimer, int repeat, float interval, float delay) {
    return Schedule(std::move(onTimer), {}, repeat, interval, delay);
}

int TimerMgr::ScheduleOnce(TimerHandler onTimer, std::any param, float delay) {
    return Schedule(std::move(onTimer), std::move(param), 1, 0, delay);
}

int TimerMgr::ScheduleOnce(TimerHandler onTimer, float delay) {
    return ScheduleOnce(std::move(onTimer), {}, delay);
}

void TimerMgr::UnShedule(int timerID) {
    auto timer = timerNodes.find(timerID);
    if (timer == timerNodes.end()) return;
    // Only marked here, since erasing shifts the later timers under the walk in Update. An id that
    // is queued twice is erased once.
    timer.value().isCancel = true;
    removeTimerQueue.push_back(timerID);
}

void TimerMgr::Update() {
    // A timer that a handler schedules joins at the end, moves no other, and waits for the next frame.
    for (size_t i = 0, count = timerNodes.size(); i < count; ++i) Advance(timerNodes.nth(i).value());
    for (const int id : removeTimerQueue) timerNodes.erase(id);
    removeTimerQueue.clear();
}

void TimerMgr::Advance(TimerNode& timer) {
    if (timer.isCancel) return;
    timer.curTime += Time::Delta();
    if (timer.curTime < timer.nextTriggerTime) return;

    timer.OnTimer(timer.param);
    // Time past the due moment is dropped: with an interval of 1 and frames of 0.3 seconds, calls
    // come 1.2 seconds apart.
    timer.curTime = 0;
    timer.nextTriggerTime = timer.interval;
    if (timer.repeat != endless && --timer.repeat == 0) UnShedule(timer.timerID);
}

}  // namespace kelvarin
