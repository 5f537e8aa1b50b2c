/*
 * Checks when coroutines started on a component run, wait and end. The tests start one of two
 * routines on a fresh owner and let frames pass through Drive: NoteFrames records the frame
 * numbers at which it is resumed, and Repeat calls a function once a frame until something stops
 * it. What was recorded or counted then shows whether the waits and endings came on the right
 * frame.
 */
#include "engine/scene/Routine.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

class RoutineTest : public EngineTest {
protected:
    static Component& MakeOwner() { return Scene::Get().Root().AddChild("Owner").AddComponent<Component>(); }

    /// Notes the frame at its start, after a frame, and after another 0.105 seconds.
    Routine NoteFrames() {
        frames.push_back(Time::Frame());
        co_await NextFrame{};
        frames.push_back(Time::Frame());
        co_await Seconds{0.105f};
        frames.push_back(Time::Frame());
    }

    std::vector<std::uint64_t> frames;
};

// The function is taken by value so that it lives in the coroutine's own frame; a reference to the
// caller's temporary would dangle after the first wait. The loop has no exit, so it ends when call
// throws or the routine is destroyed.
Routine Repeat(std::function<void()> call) {
    for (;;) {
        co_await NextFrame{};
        call();
    }
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndThenOnTime) {
    MakeOwner().StartRoutine(NoteFrames());
    Drive::Wait(1);
    // Frame 0 is noted during StartRoutine itself. The timed wait begins on frame 1 and ends on
    // the first frame at or after 0.105 seconds: with 60 frames a second that is 6.3 frames, so 7
    // pass and frame 8 is noted.
    EXPECT_THAT(frames, ElementsAre(0, 1, 8));
}

TEST_F(RoutineTest, OneStartedEarlierInAFrameStillWaitsForTheNext) {
    Component& owner = MakeOwner();
    // Starts the routine from the poll of frame 1, before that frame's routines have had their
    // turn. NextFrame must still hold it until frame 2 and not resume it later in frame 1.
    Engine::Get().onPoll.Add([&] {
        if (Time::Frame() == 1) owner.StartRoutine(NoteFrames());
    });
    Drive::Step(2);
    EXPECT_THAT(frames, ElementsAre(1, 2));
}

TEST_F(RoutineTest, EndsForGoodWithItsOwnerAndFreesWhatItHolds) {
    const std::function<void(Component&)> endings[] = {
        [](Component& owner) { owner.StopRoutines(); },
        [](Component& owner) { owner.GetNode().Destroy(); },
        [](Component& owner) {
            // Switching the node back on must not revive a routine that ended when it was switched
            // off.
            owner.GetNode().SetActive(false);
            owner.GetNode().SetActive(true);
        },
    };
    for (const auto& end : endings) {
        Component& owner = MakeOwner();
        const auto calls = std::make_shared<int>(0);
        // The routine ends its own owner while it is running, and the increment after that must
        // still work, so its frame has to outlive the call. The lambda holds a copy of calls, so a
        // use count back at 1 proves that the frame was freed afterwards.
        owner.StartRoutine(Repeat([&, calls] {
            end(owner);
            ++*calls;
        }));
        Drive::Step(3);
        EXPECT_EQ(*calls, 1);
        EXPECT_EQ(calls.use_count(), 1);
    }
}

TEST_F(RoutineTest, AFailureEndsOnlyThatRoutine) {
    Component& owner = MakeOwner();
    int calls = 0;
    owner.StartRoutine(Repeat([] { throw Failure("out of luck"); }));
    owner.StartRoutine(Repeat([&] { ++calls; }));
    Drive::Step(3);
    EXPECT_EQ(calls, 3);
    // One error in three frames shows that the failed routine was not resumed, while its neighbour
    // on the same owner ran in all three.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("out of luck")));
}

TEST_F(RoutineTest, DoesNotStartOnAnInactiveNode) {
    Component& owner = MakeOwner();
    owner.GetNode().SetActive(false);
    // Not even frame 0 is noted, so calling NoteFrames must create the coroutine suspended and
    // leave its first run to StartRoutine.
    owner.StartRoutine(NoteFrames());
    EXPECT_THAT(frames, IsEmpty());
}

}  // namespace
}  // namespace kelvarin
