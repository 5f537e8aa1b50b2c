/*
 * Registers component methods for named events and checks who is called, in what order and with
 * which payload. The listeners share one list, heard, to which they add a word when called; the
 * fixture's Emit clears it, sends the event and returns the words joined by spaces. A listener's
 * then hook lets a test change the registrations or emit again in the middle of an emission.
 */
#include "framework/events/EventManager.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

class Listener : public Component {
public:
    std::vector<std::string>* heard = nullptr;
    std::function<void()> then;

    void Plain() {
        heard->push_back(GetNode().name);
        // The hook is taken out before it runs, so it runs once; a nested emission that reaches
        // this listener again would otherwise repeat it without end.
        if (then) std::exchange(then, {})();
    }
    void Number(int number) { heard->push_back(std::to_string(number)); }
    void Whole(std::string_view eventName, Payload udata) {
        // Gives null when the payload holds another type, so this listener can report the mismatch
        // instead of failing.
        const auto* text = udata.As<std::string_view>();
        heard->push_back(fmt::format("{}: {}", eventName, text ? *text : "no text"));
    }
};

class EventManagerTest : public EngineTest {
protected:
    Listener& MakeListener(std::string name) {
        auto& listener = Scene::Get().Root().AddChild(std::move(name)).AddComponent<Listener>();
        listener.heard = &heard;
        return listener;
    }
    void Listen(std::initializer_list<Listener*> listeners) {
        for (Listener* listener : listeners) Events().AddListener("E", {listener, &Listener::Plain});
    }
    std::string Emit(std::string_view name = "E", Payload udata = {}) {
        heard.clear();
        Events().Emit(name, udata);
        return fmt::to_string(fmt::join(heard, " "));
    }

    // Declared before the listeners, which are given its address as they are made.
    std::vector<std::string> heard;
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    Listener& c = MakeListener("c");
};

TEST_F(EventManagerTest, CallsInOrderAndRemovesTheLastEqualListener) {
    Listen({&a, &b, &a});
    EXPECT_EQ(Emit(), "a b a");
    EXPECT_EQ(Emit("Other"), "");

    // The first three removals match nothing, because of another method, another object or another
    // event, and are ignored. The fourth takes the last of the two equal entries, leaving \"a b\"
    // and not \"b a\".
    Events().RemoveListener("E", {&a, &Listener::Number});
    Events().RemoveListener("E", {&c, &Listener::Plain});
    Events().RemoveListener("Other", {&a, &Listener::Plain});
    Events().RemoveListener("E", {&a, &Listener::Plain});
    EXPECT_EQ(Emit(), "a b");

    Events().ClearListener("E");
    EXPECT_EQ(Emit(), "");
}

TEST_F(EventManagerTest, ChangesDuringAnEmissionCountFromTheNext) {
    Listen({&a, &b});
    a.then = [&] {
        Events().RemoveListener("E", {&b, &Listener::Plain});
        Listen({&c});
    };
    EXPECT_EQ(Emit(), "a b");

    // The inner emission calls a and c, and a's hook is spent by then. Clearing afterwards does
    // not shorten the outer emission, which goes on to c: a, a, c, c. Calling the fixture's Emit
    // here would wipe what was heard so far.
    a.then = [] {
        Events().Emit("E");
        Events().ClearAllListener();
    };
    EXPECT_EQ(Emit(), "a a c c");
    EXPECT_EQ(Emit(), "");
}

TEST_F(EventManagerTest, AHiddenListenerHearsAndADestroyedOneIsPassedOver) {
    Listen({&a, &b});
    a.GetNode().Destroy();
    b.GetNode().SetActive(false);
    Drive::Step();
    EXPECT_EQ(Emit(), "b");
}

TEST_F(EventManagerTest, APayloadArrivesOnlyAsItsOwnType) {
    Events().AddListener("Log", {&a, &Listener::Whole});
    // A literal and a std::string both arrive as a string_view, so senders may use either.
    EXPECT_EQ(Emit("Log", "建造完成"), "Log: 建造完成");
    EXPECT_EQ(Emit("Log", std::string("骑士加入")), "Log: 骑士加入");
    EXPECT_EQ(Emit("Log", 7), "Log: no text");

    Events().AddListener("E", {&a, &Listener::Number});
    Listen({&b});
    EXPECT_EQ(Emit("E", 7), "7 b");
    EXPECT_THAT([&] { Emit("E", 7.0f); }, Fails("the event E came without its int"));
    // The failure leaves the emission at a, so b, registered after it, is not called either.
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace kelvarin
