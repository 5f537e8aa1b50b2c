/*
 * Drives the timer manager frame by frame and compares which handlers ran, in what order and at
 * what time. Handlers made by Note append to a shared list of calls, and PlayHalfSeconds moves the
 * engine on, so each expected entry names a frame.
 */
#include "engine/Engine.h"
#include "framework/TimerMgr.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

class TimerMgrTest : public GameTest {
protected:
    /// Notes its name and the time of each call.
    TimerMgr::TimerHandler Note(
        const std::string& name, const std::function<void()>& then = [] {}) {
        // Copies both arguments, because the default for then is a temporary that is gone before
        // the timer fires.
        return [=, this](const std::any&) {
            calls.push_back(fmt::format("{} {}", name, Time::Now()));
            then();
        };
    }
    static void PlayHalfSeconds(int count) {
        for (; count > 0; --count) Engine::Get().Step(0.5f);
    }

    TimerMgr& timers = TimerMgr::Instance();
    std::vector<std::string> calls;
};

TEST_F(TimerMgrTest, CallsAfterTheDelayAndThenAnIntervalAfterEachCall) {
    EXPECT_EQ(timers.Schedule(Note("a"), 3, 0.75f, 2), 1);
    int given = 0;
    EXPECT_EQ(timers.ScheduleOnce([&](const std::any& param) { given += std::any_cast<int>(param); }, 7, 0), 2);
    PlayHalfSeconds(20);
    // The interval counts from the actual call: 2 + 0.75 is reached in the frame at 3, then 3 +
    // 0.75 in the one at 4. Counted from the due time, the third call would come at 3.5.
    EXPECT_THAT(calls, ElementsAre("a 2", "a 3", "a 4"));
    EXPECT_EQ(given, 7);
}

TEST_F(TimerMgrTest, RefusesWhatCannotBeScheduled) {
    EXPECT_EQ(timers.ScheduleOnce(nullptr, 1), 0);
    EXPECT_EQ(timers.Schedule(Note("a"), 1, -1, 0), 0);
    EXPECT_EQ(timers.Schedule(Note("a"), 1, 0, -1), 0);
    PlayHalfSeconds(2);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(TimerMgrTest, AHandlersCancellationsHoldAtOnceAndItsNewTimersWaitAFrame) {
    const auto rearrange = [&] {
        timers.UnShedule(1);
        timers.UnShedule(2);
        timers.ScheduleOnce(Note("new"), 0);
        // So many additions make the manager's storage grow while it is still going through the
        // handlers.
        for (int i = 0; i < 500; ++i) timers.ScheduleOnce(Note("far off"), 99);
    };
    timers.Schedule(Note("a", rearrange), 0, 0, 0);
    timers.Schedule(Note("b"), 0, 0, 0);
    timers.Schedule(Note("endless"), 0, 0, 0);
    PlayHalfSeconds(3);
    EXPECT_THAT(calls, ElementsAre("a 0.5", "endless 0.5", "endless 1", "new 1", "endless 1.5"));
}

TEST_F(TimerMgrTest, AFailingHandlerEndsThePassAndIsLogged) {
    const int failing = timers.ScheduleOnce([](const std::any&) { throw Failure("out of luck"); }, 0);
    timers.ScheduleOnce(Note("b"), 0);
    PlayHalfSeconds(1);
    // Keeps the failing handler out of the second frame, so that b gets its turn.
    timers.UnShedule(failing);
    PlayHalfSeconds(1);
    EXPECT_THAT(calls, ElementsAre("b 1"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("out of luck")));
}

}  // namespace
}  // namespace kelvarin
