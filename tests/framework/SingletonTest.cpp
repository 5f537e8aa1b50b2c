/*
 * Checks when the two singleton bases make their object, refuse a second one and keep the first
 * across scenes.
 */
#include "framework/SceneSingleton.h"
#include "framework/Singleton.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

struct Moody : Singleton<Moody> {
    static inline int attempts = 0;
    Moody() {
        if (++attempts == 1) throw Failure("not yet");
    }
};

TEST(Singleton, IsMadeOnceButTriedAgainAfterAFailure) {
    EXPECT_THAT(Moody::Instance, Fails("not yet"));
    // The first successful call constructs the object and the other returns the same one, so with
    // the earlier throw the count ends at 2, not 3.
    EXPECT_EQ(&Moody::Instance(), &Moody::Instance());
    EXPECT_EQ(Moody::attempts, 2);
}

class Keeper : public SceneSingleton<Keeper> {};
class Warden : public SceneSingleton<Warden> {};

using SceneSingletonTest = EngineTest;

TEST_F(SceneSingletonTest, OnlyADuplicateDestroysItsNode) {
    const Ref<Node> first = &Make("<Node/>");
    const Ref<Node> second = &Make("<Node/>");
    first->AddComponent<Keeper>();
    // Duplicates are judged per type: a Warden may share the node with a Keeper, and both stay.
    first->AddComponent<Warden>();
    second->AddComponent<Keeper>();

    EXPECT_FALSE(second);
    EXPECT_EQ(first, &Keeper::Instance().GetNode());
    EXPECT_EQ(first, &Warden::Instance().GetNode());
}

TEST_F(SceneSingletonTest, OneThatIsMissingIsMadeAndSurvivesSceneLoads) {
    WriteAsset("Next.xml", "<Node/>");
    const Ref<Keeper> made = &Keeper::Instance();
    Scene::Get().LoadNow("Next");
    // The Ref would have turned empty had the scene change destroyed the node.
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetNode().name, "Keeper");
    EXPECT_EQ(made, &Keeper::Instance());
}

}  // namespace
}  // namespace kelvarin
