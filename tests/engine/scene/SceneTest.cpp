/*
 * Checks the life of nodes and components: waking, updating, switching off, destruction, scene
 * loads, moves in the tree, and pausing or quitting the engine. Probe components write every hook
 * they receive into one shared diary, and the tests take it after each action to compare the exact
 * order of calls. Taking the diary also empties it, so each comparison covers just what happened
 * since the last one.
 */
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

/// Writes each of its hooks into a diary that all probes share.
class Probe : public Component {
public:
    // Static, so it outlives a single test and the fixture has to clear it. The order across
    // different probes can be compared because they all write to the same list.
    static inline std::vector<std::string> diary;
    std::function<void()> onUpdate;

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
    void Update() override {
        Note("update");
        if (onUpdate) onUpdate();
    }

private:
    void Note(std::string_view hook) const { diary.push_back(fmt::format("{} {}", GetNode().name, hook)); }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        // Registration lets the markup in these tests create probes with a Probe tag.
        ComponentRegistry::Get().Register<Probe>();
        Probe::diary.clear();
    }
    static std::vector<std::string> TakeDiary() { return std::exchange(Probe::diary, {}); }
    static Probe& AddProbe(const std::string& name) { return Scene::Get().Root().AddChild(name).AddComponent<Probe>(); }
};

TEST_F(SceneTest, ChildrenWakeFirstAndOnlyActiveOnesRun) {
    Node& a = Make(R"(<Probe name="A"><Probe name="B"/><Probe name="C" active="false"/></Probe>)");
    // Make has named the root Made1 in spite of its name attribute, as the waking entries show.
    // The new name shortens the later ones.
    a.name = "A";
    EXPECT_THAT(TakeDiary(), ElementsAre("B awake", "B enable", "C awake", "Made1 awake", "Made1 enable"));

    Drive::Step();
    // Updates follow the order of enabling, and B was enabled before its parent.
    EXPECT_THAT(TakeDiary(), ElementsAre("B update", "A update"));

    a.SetActive(false);
    // C is now active itself but sits under an inactive parent, so it gets neither enable nor
    // update yet.
    a.At("C").SetActive(true);
    Drive::Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("A disable", "B disable"));

    // Switching back and forth within a frame must not enter a probe twice for updates. The parent
    // is now enabled first, so the order becomes A, B, C.
    a.SetActive(true);
    a.SetActive(false);
    a.SetActive(true);
    TakeDiary();
    Drive::Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("A update", "B update", "C update"));
}

TEST_F(SceneTest, DestroyingInTheMiddleOfAFrameIsSafe) {
    Probe& first = AddProbe("A");
    const Ref<Probe> second = &AddProbe("B");
    // Hooks run inside Destroy, but the objects stay readable for the rest of the frame: the
    // second Destroy does nothing, and the name can still be read. B goes before its turn and so
    // has no update. C, added during frame 1, gets its first update in frame 2.
    first.onUpdate = [&] {
        second->GetNode().Destroy();
        first.GetNode().Destroy();
        first.GetNode().Destroy();
        EXPECT_EQ(first.GetNode().name, "A");
        AddProbe("C");
    };
    TakeDiary();

    Drive::Step(2);

    EXPECT_FALSE(second);
    EXPECT_THAT(TakeDiary(), ElementsAre("A update", "B disable", "B destroy", "A disable", "A destroy", "C awake",
                                         "C enable", "C update"));
}

TEST_F(SceneTest, ARefStaysEmptyWhenItsTargetsPlaceIsUsedAgain) {
    const Ref<Node> old = &Scene::Get().Root().AddChild("Old");
    old->Destroy();
    // Lets the destroyed node's place become free, so that Fresh may get it. A Ref that compared
    // nothing but addresses would then seem filled again.
    Drive::Step();
    const Ref<Node> fresh = &Scene::Get().Root().AddChild("Fresh");
    EXPECT_FALSE(old);
    EXPECT_TRUE(fresh);
}

TEST_F(SceneTest, AFailingUpdateIsLoggedAndEndsOnlyThatCall) {
    AddProbe("A").onUpdate = [] { throw Failure("out of luck"); };
    AddProbe("B");
    TakeDiary();
    Drive::Step();
    // A throws after writing its entry, and B, which comes later in the same frame, is still
    // updated.
    EXPECT_THAT(TakeDiary(), ElementsAre("A update", "B update"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("out of luck")));
}

TEST_F(SceneTest, ALoadWaitsForTheEndOfTheFrameAndSparesWhatIsKept) {
    WriteAsset("Scenes/Next.xml", "<Node/>");
    const Ref<Node> leaving = &Make("<Node/>");
    const Ref<Node> kept = &Make(R"(<Node><Node name="Inner"/></Node>)");
    // The mark is set on the inner node, yet the check is on its parent: keeping a node keeps the
    // tree it hangs in.
    kept->At("Inner").KeepAcrossScenes();

    Scene::Get().Load("Scenes/Next");
    // Load merely asks for the change. The old nodes stay valid until the frame ends, so code that
    // is still running may go on using them.
    EXPECT_TRUE(leaving);
    Drive::Step();

    EXPECT_FALSE(leaving);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(Scene::Get().Find("Next"));
}

TEST_F(SceneTest, AMissingSceneLeavesTheOldOneStanding) {
    const Ref<Node> old = &Make("<Node/>");
    Scene::Get().Load("Scenes/Nowhere");
    Drive::Step(2);
    EXPECT_TRUE(old);
    // The failed load shows up as a logged error and not as an exception from Load or Step.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Scenes/Nowhere")));
}

TEST_F(SceneTest, PathsFindInactiveNodesAndFailuresNameThePlace) {
    Node& root = Make(R"(<Node><Node name="Content" active="false"><Probe name="Btn"/></Node></Node>)");
    EXPECT_EQ(&root.Get<Probe>("Content/Btn").GetNode(), root.Find("Content/Btn"));
    // A path starts at the direct children, so a bare name does not find a grandchild. Find
    // returns null for it, whereas At and Get throw.
    EXPECT_FALSE(root.Find("Btn"));
    EXPECT_THAT([&] { root.At("Content/Button"); }, Fails("has no child Content/Button"));
    EXPECT_THAT([&] { root.Get<Probe>("Content"); }, Fails("Made1/Content has no Probe"));
}

TEST_F(SceneTest, MovingANodeFollowsItsNewParentAndRefusesACircle) {
    Node& root = Make(R"(<Node>
        <Node name="Turned" x="10" rotation="90" scale="2" active="false"><Node name="First"/></Node>
        <Probe name="Moved" x="1"/></Node>)");
    Node& moved = root.At("Moved");

    // Keeps the local position. Its x of 1 is doubled by the scale and turned by 90 degrees into
    // 0, 2, and added to the parent's 10, 0 gives 10, 2.
    moved.SetParent(root.At("Turned"));
    moved.SetSiblingIndex(0);

    EXPECT_FALSE(moved.Get<Probe>().IsLive());
    EXPECT_EQ(root.At("Turned/First").SiblingIndex(), 1u);
    EXPECT_THAT(moved.WorldPosition(), IsNear(10, 2));
    // The same sum backwards: 6, 0 lies -4, 0 from the parent, which turned back is 0, 4 and
    // halved is 0, 2.
    moved.SetWorldPosition({6, 0});
    EXPECT_THAT(moved.position, IsNear(0, 2));
    EXPECT_THAT([&] { root.SetParent(moved); }, Fails("cannot move"));
}

TEST_F(SceneTest, MinimisingPausesUnlessTheScreenIsKeptAwake) {
    AddProbe("A");
    TakeDiary();
    int polls = 0;
    Engine::Get().onPoll.Add([&] { ++polls; });

    Engine::Get().SetMinimized(true);
    Drive::Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("A pause"));
    EXPECT_EQ(Time::Now(), 0);
    // Polling goes on while minimised, although time stands still and no update runs. Without it
    // the engine could not notice that it is restored.
    EXPECT_EQ(polls, 1);

    Engine::Get().SetMinimized(false);
    EXPECT_THAT(TakeDiary(), ElementsAre("A resume"));

    // With sleep forbidden, minimising brings no pause and updates continue. Once sleep is allowed
    // again, the next step pauses before it updates anything.
    Screen::Get().sleepAllowed = false;
    Engine::Get().SetMinimized(true);
    Drive::Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("A update"));

    // The idle run ends while nobody is looking.
    Screen::Get().sleepAllowed = true;
    Drive::Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("A pause"));
}

TEST_F(SceneTest, QuittingIsAnnouncedOnce) {
    AddProbe("A");
    TakeDiary();
    Engine::Get().Quit();
    Engine::Get().Quit();
    EXPECT_THAT(TakeDiary(), ElementsAre("A quit"));
}

}  // namespace
}  // namespace kelvarin
