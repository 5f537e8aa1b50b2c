/*
 * Checks what a slot shows for an empty socket and for gems, comparing its sprites with those that
 * the item manager gives. The fixture makes the slot from its prefab and runs Init before the test
 * body.
 */
#include "data/items/ItemManager.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "support/RulesTest.h"
#include "widgets/Slot.h"

namespace kelvarin {
namespace {

class SlotTest : public RulesTest {
protected:
    Slot& slot = Instantiate("Prefabs/UI/Pendant/Slot", MakeUi("<Node/>")).Get<Slot>();

    SlotTest() { slot.Init(); }

    // A part inside a hidden slot counts as not shown, so the slot itself is checked separately.
    bool Shows(std::string_view part) const { return slot.At(part).IsActiveInHierarchy(); }
    const Sprite* SpriteOf(std::string_view part) const { return slot.Get<Image>(part).GetSprite(); }
};

TEST_F(SlotTest, StartsHiddenAndAnEmptySocketShowsOnlyItself) {
    EXPECT_FALSE(slot.GetNode().IsActive());
    slot.Show({0, {}});
    EXPECT_TRUE(slot.GetNode().IsActive());
    EXPECT_FALSE(Shows("Mask/Bg"));
    EXPECT_FALSE(Shows("Mask/Image"));
    slot.Hide();
    EXPECT_FALSE(slot.GetNode().IsActive());
}

TEST_F(SlotTest, AGemAfterAnEmptySocketBringsBackItsFrameInTheGemsOwnQuality) {
    // Two gems of one kind, 普通 and 传说: the frame is the gem's, whatever the piece it sits in.
    for (const int gem : {20020, 20025}) {
        // Emptied in both rounds, so that the frame has to come back each time.
        slot.Show({0, {}});
        slot.Show({gem, {}});
        EXPECT_TRUE(Shows("Mask/Bg")) << gem;
        EXPECT_TRUE(Shows("Mask/Image")) << gem;
        EXPECT_EQ(SpriteOf("Mask/Bg"), &Items().ItemLevelSprite(gem)) << gem;
        EXPECT_EQ(SpriteOf("Mask/Image"), Items().ItemUISprite(gem)) << gem;
        EXPECT_EQ(slot.Data().itemId, gem);
    }
    // If both qualities shared one sprite, the frame checks above would prove nothing.
    EXPECT_NE(&Items().ItemLevelSprite(20020), &Items().ItemLevelSprite(20025));
}

}  // namespace
}  // namespace kelvarin
