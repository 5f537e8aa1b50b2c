/*
 * Checks how an SVG's pivot places a sprite in the world, and how a palette rewrites its style
 * classes and shares equal results.
 */
#include "engine/assets/Resources.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

using SpriteTest = EngineTest;

TEST_F(SpriteTest, ThePivotIsGivenFromTheTopLeftOfThePicture) {
    WriteAsset("Icons/Flag.svg", R"(<svg width="200" height="100" data-pivot="50 90"/>)");
    const Rect bounds = SpriteAtlas("Icons").GetSprite("Flag").WorldBounds();
    // At 100 pixels to a unit, 50 pixels lie left of the pivot and 100 - 90 = 10 below it.
    EXPECT_THAT(bounds.min, IsNear(-0.5, -0.1));
    EXPECT_THAT(bounds.max, IsNear(1.5, 0.9));
}

TEST_F(SpriteTest, APaletteRecoloursItsClassesAndEqualResultsAreOneSprite) {
    WriteAsset("Coat.svg", R"(<svg width="9" height="9"><style>.cloth2{fill:#111}.cloth{fill:#222}</style></svg>)");
    Resources& resources = Resources::Get();

    const Sprite& red = resources.LoadSprite("Coat", "cloth=#F00");

    EXPECT_THAT(red.Svg(), HasSubstr(".cloth2{fill:#111}.cloth{fill:#F00}"));
    // No class is called hair, so the recoloured text is the same and the sprite is shared.
    EXPECT_EQ(&resources.LoadSprite("Coat", "hair=#000 cloth=#F00"), &red);
    EXPECT_NE(resources.LoadSprite("Coat").Id(), red.Id());
    EXPECT_THAT([&] { resources.LoadSprite("Coat", "cloth"); }, Fails("expected class=colour"));
}

}  // namespace
}  // namespace kelvarin
