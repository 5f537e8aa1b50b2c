/*
 * Checks the battle screen over a small fight: its buttons, the health bars with their levels and
 * icons, the popups and the damage numbers. The fixture begins a fight with one unit a side, and
 * the tests tap buttons, emit events or change a unit, then run frames and read the nodes of the
 * canvas. Dialogs and questions are not shown but land in `heard` as text, where Take() fetches
 * them.
 */
#include "battle/BattleTest.h"
#include "battle/screen/BattleSpecial.h"
#include "battle/screen/BloodItem.h"
#include "battle/screen/DamageShow.h"
#include "data/skills/BuffManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Drive.h"

namespace kelvarin {
namespace {

class BattleScreenTest : public BattleTest {
public:
    // The rows have to be in the role table before units are made from them. The two stand seven
    // apart with a reach of one, so they do not strike each other in the first frames. Both
    // pointers belong to the battle.
    BattleScreenTest() {
        SetRoles({{.roleId = 5}, {.roleId = 6}});
        Begin();
        ours = &Spawn(5, Camp::我方, {1, 1});
        theirs = &Spawn(6, Camp::敌方, {1, 8});
        Frames(1);
    }

    BattleCanvasCtrl& Canvas() const { return battle->BattleCanvasCtrl(); }
    std::string TextOf(std::string_view path) const { return std::string(Canvas().Get<Text>(path).GetText()); }

    BattleRole* ours = nullptr;
    BattleRole* theirs = nullptr;
};

TEST_F(BattleScreenTest, PauseHoldsAndReleases) {
    Drive::Tap(Canvas().At("BattleUI/Pause"));
    EXPECT_TRUE(battle->IsPause());
    // The label names what the next tap will do, so a held fight offers to go on.
    EXPECT_EQ(TextOf("BattleUI/Pause/Text"), "继续");
    EXPECT_TRUE(Canvas().At("BattleUI/PauseImage").IsActive());
    Drive::Tap(Canvas().At("BattleUI/Pause"));
    EXPECT_FALSE(battle->IsPause());
    EXPECT_EQ(TextOf("BattleUI/Pause/Text"), "暂停");
}

TEST_F(BattleScreenTest, IdleAndDummyFightsBringTheirOwnButtons) {
    const struct {
        BattleType type;
        bool shown;
    } cases[] = {
        {BattleType::挂机, false}, {BattleType::木桩, false}, {BattleType::探索, true}, {BattleType::再战, true}};
    for (const auto& c : cases) {
        // The same battle begins again for each case without a reset in between, so the buttons
        // must also come back after the types that hide them.
        battle->BattleBegin({.battleType = c.type, .battleItemId = c.type == BattleType::再战 ? 5 : 1});
        EXPECT_EQ(Canvas().At("BattleUI").IsActive(), c.shown) << Index(c.type);
    }
}

TEST_F(BattleScreenTest, HelpTellsHowExperienceIsSharedAndHoldsTheFight) {
    Drive::Tap(Canvas().At("BattleUI/Icon"));
    EXPECT_THAT(heard.Take(),
                ElementsAre("dialog: 击杀单位后，存活的我方单位按照所占用人口的比例分配经验\n（主角 = 15人口）"));
    EXPECT_TRUE(battle->IsPause());
}

TEST_F(BattleScreenTest, LeavingAsksAndThenLoses) {
    Drive::Tap(Canvas().At("BattleUI/Leave"));
    EXPECT_THAT(heard.Take(), ElementsAre("confirm: 是否放弃此次战斗？"));
    EXPECT_FALSE(battle->IsOver());
    // The question above was only recorded and the fight goes on. Calling Leave directly gives up
    // the fight without asking again.
    Canvas().Get<BattleUI>("BattleUI").Leave(0);
    EXPECT_TRUE(battle->IsOver());
    EXPECT_TRUE(Canvas().At("Lose").IsActive());

    // Leaving a fight that is decided changes nothing.
    Events().Emit(EventText::BattleLeave);
    EXPECT_TRUE(Canvas().At("Lose").IsActive());
}

TEST_F(BattleScreenTest, TheDamageSwitchNamesWhatItWillDo) {
    Game().showDamage = true;
    // Showing the canvas again brings the label in line with the flag that was just set by hand.
    Canvas().Show();
    EXPECT_EQ(TextOf("SwitchDamageShow/Text"), "隐藏伤害");
    Drive::Tap(Canvas().At("SwitchDamageShow"));
    EXPECT_FALSE(Game().showDamage);
    EXPECT_EQ(TextOf("SwitchDamageShow/Text"), "显示伤害");
}

TEST_F(BattleScreenTest, TheScreenOffViewHidesBarsAndPopups) {
    GameManager& game = Game();
    game.hideBattleBlood = game.hideBattleSpecial = true;
    // The flags are set before the event, so that they already hold when the canvas hears it.
    Events().Emit(EventText::RefreshBloodAndSpecial, false);
    EXPECT_FALSE(Canvas().At("Blood").IsActive());
    EXPECT_FALSE(Canvas().At("BattleSpecial").IsActive());
    EXPECT_FALSE(Canvas().At("SwitchDamageShow").IsActive());
    // A popup asked for while popups are hidden is dropped, not kept for later.
    ours->PlayerBattleSpecial(BattleSpecialType::闪避);
    EXPECT_TRUE(ours->BattleSpecialTypes().empty());

    game.hideBattleBlood = game.hideBattleSpecial = false;
    Events().Emit(EventText::RefreshBloodAndSpecial, true);
    EXPECT_TRUE(Canvas().At("Blood").IsActive());
    EXPECT_TRUE(Canvas().At("SwitchDamageShow").IsActive());
}

TEST_F(BattleScreenTest, PopupsAreUsedAgain) {
    BattleSpecial& popups = Canvas().BattleSpecial();
    for (int i = 0; i < 10; ++i) {
        ours->PlayerBattleSpecial(BattleSpecialType::闪避);
        // Seventy frames outlast one popup, so each has ended before the next begins and a single
        // object serves all ten. A shorter wait would let two overlap and need a second object.
        Frames(70);
    }
    EXPECT_EQ(popups.PlayingCount(), 0u);
    EXPECT_EQ(popups.IdleCount(BattleSpecialType::闪避), 1u);
}

TEST_F(BattleScreenTest, ABarShowsTheLevelAndOneIconAKind) {
    BloodItem& bar = *ours->GetBloodItem();
    // The tens digit shows from 10 on, also when it is zero, as in 100. The hundreds digit comes
    // with a wider plate, 35 instead of 22.
    const struct {
        int level;
        bool tens, hundreds;
        float width;
    } cases[] = {{7, false, false, 22}, {42, true, false, 22}, {105, true, true, 35}, {100, true, true, 35}};
    for (const auto& c : cases) {
        bar.SetLevel(c.level);
        EXPECT_EQ(bar.At("Level/十位").IsActive(), c.tens) << c.level;
        EXPECT_EQ(bar.At("Level/百位").IsActive(), c.hundreds) << c.level;
        EXPECT_EQ(bar.At("Level").Box().Rules().axes[0].size, c.width) << c.level;
    }
    // The bar still shows 100 from the last case, so its tens digit is the picture of 0. A case
    // added after that one would change this.
    EXPECT_EQ(bar.Get<Image>("Level/十位").GetSprite(), &Buffs().GetNumber(0));

    ours->AddBuff({BuffType::增加攻击力, 5, 10});
    ours->AddBuff({BuffType::增加攻击力百分比, 5, 10});
    ours->AddBuff({BuffType::吸血, 5, 10});
    // Three buffs leave one icon: the flat and the percentage attack share theirs, and the drain
    // adds none. The icons follow the buffs when a frame runs.
    Frames(1);
    EXPECT_THAT(bar.GetShowBuffs(), ElementsAre(BuffType::增加攻击力));
    EXPECT_EQ(bar.At("BuffData").Children().size(), 1u);
}

TEST_F(BattleScreenTest, ABarStaysBelowTheButtonsWithItsIcons) {
    // Twice the height of the centre point puts the unit at the upper end of the field, where its
    // bar comes closest to the buttons.
    BattleRole& high = Spawn(6, Camp::敌方, {1, 2 * battle->CenterPoint().y});
    for (const BuffType kind : {BuffType::增加攻击力, BuffType::吸血, BuffType::增加防御力, BuffType::增加攻速})
        high.AddBuff({kind, 5, 10});
    Frames(2);
    const Rect bar = high.GetBloodItem()->GetNode().ScreenBounds();
    // Starts as the bar itself and only grows upwards, to the top of the highest visible part.
    // Heights count from the bottom, so this top must lie below the lower edge of the pause
    // button.
    Rect icons = bar;
    high.GetBloodItem()->GetNode().Visit([&](Node& part) {
        if (part.IsActiveInHierarchy()) icons.max.y = std::max(icons.max.y, part.ScreenBounds().max.y);
    });
    EXPECT_LT(icons.max.y, Canvas().At("BattleUI/Pause").ScreenBounds().min.y);
    EXPECT_GT(bar.min.y, 0);
}

TEST_F(BattleScreenTest, ABarGoesWhenItsUnitFalls) {
    ours->SetHp(0);
    Frames(2);
    // The enemy's bar is the one that stays. The fallen unit must also let go of its own, so that
    // nobody reaches a bar that was given back.
    EXPECT_EQ(Canvas().Blood().BarCount(), 1u);
    EXPECT_EQ(ours->GetBloodItem(), nullptr);
}

TEST_F(BattleScreenTest, NumbersRiseFadeAndGoBack) {
    Game().showDamage = true;
    DamageShow& numbers = Canvas().DamageShow();
    // Held in place, the unit cannot walk, so the rise measured below is the number's own.
    ours->AddBuff({BuffType::定身, 1, 100});
    ours->AddHp(-120, true);
    ASSERT_EQ(numbers.ShowingCount(), 1u);
    // The newest number is the last child. This reference is read again after the number has gone,
    // which works because the node is switched off and kept.
    Node& number = *numbers.GetNode().Children().back();
    const auto& text = number.Get<Text>();
    EXPECT_EQ(text.GetText(), "-120");
    EXPECT_EQ(text.color, (Color{207 / 255.0f, 0, 0, 1}));
    const float start = number.WorldPosition().y;
    // Half a second in, the number has risen by about 50 and is half faded.
    Frames(30);
    EXPECT_NEAR(number.WorldPosition().y - start, 50, 3);
    EXPECT_NEAR(number.opacity, 0.5f, 0.05f);
    // These make 61 frames in all, one more than a full second, after which the number is put
    // back.
    Frames(31);
    EXPECT_EQ(numbers.ShowingCount(), 0u);
    EXPECT_FALSE(number.IsActive());
}

}  // namespace
}  // namespace kelvarin
