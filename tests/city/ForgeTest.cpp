/*
 * Tests the forge by its buttons: strengthening, punching, setting and removing gems, and
 * combining. A typical test puts pieces and stones straight into the game, opens the forge, picks
 * a tab and then a piece by its place in the picker, presses, and compares the message, the panel
 * and what was spent. Switching tabs forgets the chosen piece, so tests choose again after each
 * switch. Where an outcome is left to chance, the test either accepts both results or repeats the
 * attempt within a fixed limit. Several tests send two taps or clicks close together to prove that
 * nothing is paid or given twice.
 */
#include "city/ForgeTest.h"

#include "city/forge/DuanzaoWindow.h"
#include "support/FakeVideos.h"
#include "widgets/ItemItem.h"

namespace kelvarin {
namespace {

using enum ItemLevel;

TEST_F(ForgeTest, TheTabsAndTheArrowsGoRoundAndTheGemTabShowsTheSockets) {
    OpenForge();
    EXPECT_EQ(Title(), "强 化");
    EXPECT_EQ(PanelsShown(), "Qianghua");
    // The steps run on from one another, starting at 强化. Four steps right and four left each make
    // a full round of the ring, and the last four go straight to a tab by its button.
    const struct {
        std::string_view tap, title, panel;
    } steps[] = {
        {"ArrowRight", "打 孔", "Dakong"},       {"ArrowRight", "镶 嵌", "Zaichu"},
        {"ArrowRight", "合 成", "Hecheng"},      {"ArrowRight", "强 化", "Qianghua"},
        {"ArrowLeft", "合 成", "Hecheng"},       {"ArrowLeft", "镶 嵌", "Zaichu"},
        {"ArrowLeft", "打 孔", "Dakong"},        {"ArrowLeft", "强 化", "Qianghua"},
        {"Nav/XiangqianBtn", "镶 嵌", "Zaichu"}, {"Nav/HechengBtn", "合 成", "Hecheng"},
        {"Nav/DakongBtn", "打 孔", "Dakong"},    {"Nav/QianghuaBtn", "强 化", "Qianghua"},
    };
    for (const auto& step : steps) {
        Drive::Tap(Part(fmt::format("Content/{}", step.tap)));
        EXPECT_EQ(Title(), step.title) << step.tap;
        EXPECT_EQ(PanelsShown(), step.panel) << step.tap;
    }
    // Calls the window directly while the first tab is showing, to prove that this way in also
    // leads to the gem panel.
    Drive::Visible("WindowLayer/City/Window/DuanzaoWindow").Get<DuanzaoWindow>().XiangqianShow();
    EXPECT_EQ(PanelsShown(), "Zaichu");
}

TEST_F(ForgeTest, OpeningTheForgeForgetsWhatWasChosenAndLeavesOutWornPieces) {
    AddPiece(10001, 普通);
    OpenForge();
    Choose("Qianghua", 0);
    EXPECT_TRUE(Visible(Panel("Qianghua", "QianghuaItem/Item")));
    Tab("DakongBtn");
    Choose("Dakong", 0);
    // Leaving the tab and coming back is what drops the choice. Both the piece and its odds have
    // to go, or the panel would offer a step for nothing.
    Tab("QianghuaBtn");
    Tab("DakongBtn");
    EXPECT_FALSE(Visible(Panel("Dakong", "ForgeItem/Item")));
    EXPECT_THAT(Reads(Panel("Dakong")), testing::Not(HasSubstr("成功率")));

    // The switch and the flag in the game have to agree in both directions: the tap sets the flag
    // here, and opening the forge again clears both.
    Drive::Tap(Part("Content/ShowBodyEquip/Toggle"));
    EXPECT_TRUE(Game().showBodyEquip);
    Choose("Dakong", 0);
    Drive::Tap(Part("Content/CloseBtn"));
    OpenForge();
    EXPECT_EQ(PanelsShown(), "Qianghua");
    EXPECT_FALSE(Visible(Panel("Qianghua", "QianghuaItem/Item")));
    EXPECT_FALSE(Drive::Find(Part("Content/ShowBodyEquip/Toggle"))->Get<Toggle>().IsOn());
    EXPECT_FALSE(Game().showBodyEquip);
}

TEST_F(ForgeTest, ThePickerLaysOutWholeRowsAndListsWornPiecesFirstWhenAsked) {
    // The grid has rows of seven and never fewer than 28 cells in these cases. Once 28 pieces fill
    // it, one spare row is added: 28 pieces give 35 cells and 35 give 42.
    const struct { int pieces, cells; } cases[] = {{0, 28}, {21, 28}, {28, 35}, {35, 42}};
    OpenForge();
    for (const auto& c : cases) {
        // Each case starts from an empty bag, otherwise the pieces of the case before would add to
        // the count.
        Game().items.clear();
        for (int i = 0; i < c.pieces; ++i) AddPiece(10001, 普通);
        Drive::Tap(Panel("Qianghua", "SelectBtn"));
        EXPECT_EQ(Reads(Part("ItemWindow/Content/Title")), "强化装备");
        EXPECT_EQ(PickerCells(), c.cells) << c.pieces;
        EXPECT_EQ(Visible(Part("ItemWindow/Content/None")), c.pieces == 0) << c.pieces;
        Drive::Tap(Part("ItemWindow/Content/CloseBtn"));
    }

    Game().items.clear();
    const int kept = AddPiece(10003, 稀有, 0, {}, 0, true);
    // This piece is only worn. It is not put in the bag, so the picker can list it only when worn
    // pieces are asked for.
    const int worn = Game().player->wuqi = MakePiece(10001, 高级);
    // Collects the pieces in the first two cells, passing over a cell without an entry, and closes
    // the picker so that the next tap reaches the forge again.
    const auto listed = [] {
        std::vector<int> equipIds;
        for (int i = 0; i < 2; ++i)
            if (const auto& entry = Drive::Visible(Part(fmt::format("{}/[{}]", pickerGrid, i))).Get<ItemItem>().Entry())
                equipIds.push_back(entry->equipId);
        Drive::Tap(Part("ItemWindow/Content/CloseBtn"));
        return equipIds;
    };
    Tab("DakongBtn");
    Drive::Tap(Panel("Dakong", "SelectBtn"));
    EXPECT_EQ(Reads(Part("ItemWindow/Content/Title")), "装备打孔");
    EXPECT_TRUE(Visible(Part(fmt::format("{}/[0]/Lock", pickerGrid))));
    EXPECT_THAT(listed(), ElementsAre(kept));
    Drive::Tap(Part("Content/ShowBodyEquip/Toggle"));
    Drive::Tap(Panel("Dakong", "SelectBtn"));
    EXPECT_THAT(listed(), ElementsAre(worn, kept));

    // A worn piece is forged where it is.
    Game().tiekuang = 100000;
    AddStack(20001, 1);
    Choose("Dakong", 0);
    Press("Dakong");
    EXPECT_EQ(Game().ItemCount(20001), 0);
    // Cell 0 was the worn piece. Its id is still in the weapon slot after the attempt, so the work
    // was done without taking it off.
    EXPECT_EQ(Game().player->wuqi, worn);
}

TEST_F(ForgeTest, BothAnvilsShowTheOddsAndTheCostOfTheNextStep) {
    // The price grows with the step: 高级 strengthening costs 700 × (level + 1), so 3500 at level 4
    // and 4200 at level 5. Punching 高级 costs 1500 × (sockets + 1), so 4500 at two sockets. Odds of
    // 80 are green and 75 are red. Iron such as 12345 is shortened to 1.2w, in units of ten
    // thousand, while stones are written in full.
    const struct {
        std::string_view tab, panel;
        ItemLevel quality;
        int level, sockets, tiekuang, stones;
        std::string desc, stone, iron;
    } cases[] = {
        {"QianghuaBtn", "Qianghua", 普通, 0, 0, 500, 0, "成功率 <color=red>60</color> %", "<color=Red>0</color> / 1",
         "<color=Green>500</color> / 500"},
        {"QianghuaBtn", "Qianghua", 高级, 4, 0, 3499, 2, "成功率 <color=green>80</color> %",
         "<color=Green>2</color> / 1", "<color=Red>3499</color> / 3500"},
        {"QianghuaBtn", "Qianghua", 高级, 5, 0, 12345, 1, "成功率 <color=red>75</color> %",
         "<color=Green>1</color> / 1", "<color=Green>1.2w</color> / 4200"},
        {"QianghuaBtn", "Qianghua", 稀有, 19, 0, 0, 999'999'999, "成功率 <color=red>3</color> %",
         "<color=Green>999999999</color> / 1", "<color=Red>0</color> / 1.6w"},
        {"DakongBtn", "Dakong", 普通, 20, 0, 1000, 0, "成功率 <color=green>80</color> %", "<color=Red>0</color> / 1",
         "<color=Green>1000</color> / 1000"},
        {"DakongBtn", "Dakong", 普通, 0, 1, 1999, 0, "成功率 <color=red>72</color> %", "<color=Red>0</color> / 1",
         "<color=Red>1999</color> / 2000"},
        {"DakongBtn", "Dakong", 高级, 0, 2, 4500, 0, "成功率 <color=green>80</color> %", "<color=Red>0</color> / 1",
         "<color=Green>4500</color> / 4500"},
        {"DakongBtn", "Dakong", 稀有, 0, 1, 4000, 0, "成功率 <color=red>67</color> %", "<color=Red>0</color> / 1",
         "<color=Green>4000</color> / 4000"},
        {"DakongBtn", "Dakong", 高级, 0, 4, 7500, 1, "成功率 <color=red>40</color> %", "<color=Green>1</color> / 1",
         "<color=Green>7500</color> / 7500"},
        // At the top there is nothing more to offer.
        {"QianghuaBtn", "Qianghua", 传说, 20, 0, 0, 0, "已强化到最高等级！", "", ""},
        {"DakongBtn", "Dakong", 普通, 0, 5, 0, 0, "装备孔槽已达上限", "", ""},
    };
    // Both tables are indexed by quality, so a 高级 piece, at index 1, takes stone 20011 or 20001.
    constexpr int strengthening[] = {20010, 20011, 20012, 20013, 20014, 20015};
    constexpr int punching[] = {20000, 20001, 20002, 20003, 20004, 20005};
    OpenForge();
    for (const auto& c : cases) {
        Game().items.clear();
        AddPiece(10001, c.quality, c.sockets, {}, c.level);
        const int stone = (c.panel == "Qianghua" ? strengthening : punching)[Index(c.quality)];
        if (c.stones > 0) AddStack(stone, c.stones);
        Game().tiekuang = c.tiekuang;
        // The stock has to be complete before the tab is tapped and the piece chosen, since the
        // panel is read straight afterwards with no press in between.
        Tab(c.tab);
        Choose(c.panel, 0);
        const std::string_view at = c.desc;
        EXPECT_EQ(Raw(Panel(c.panel, "Desc")), c.desc);
        // An empty iron text marks a case at the top. There the button and the materials are
        // hidden, and the texts below cannot be read.
        EXPECT_EQ(Visible(Panel(c.panel, "Btn")), !c.iron.empty()) << at;
        EXPECT_EQ(Visible(Panel(c.panel, "CailiaoContent")), !c.iron.empty()) << at;
        if (c.iron.empty()) continue;
        EXPECT_EQ(Raw(Panel(c.panel, "CailiaoContent/Cailiao/Count")), c.stone) << at;
        // The node is called Hunshi, but on both anvils it carries the iron, not the soul stones.
        EXPECT_EQ(Raw(Panel(c.panel, "CailiaoContent/Hunshi/Count")), c.iron) << at;
    }
}

TEST_F(ForgeTest, BothAnvilsRefuseInOrderWithNothingSpent) {
    // At the top the price is still worked out as if there were a next step: 700 × 21 at level 20
    // and 1500 × 6 with five sockets. That much iron is needed to get past the check on iron and
    // reach the refusal for the top.
    const struct {
        std::string_view tab, panel;
        int stone, tiekuang, tiekuangAtTop;
        std::string_view noStone, atTop;
        void (*toTop)(EquipItem& piece);
    } anvils[] = {
        {"QianghuaBtn", "Qianghua", 20011, 700, 700 * 21, "强化石数量不足", "已强化到最高等级",
         [](EquipItem& piece) { piece.qianghuaLevel = 20; }},
        {"DakongBtn", "Dakong", 20001, 1500, 1500 * 6, "打孔石数量不足", "装备孔槽已达上限",
         [](EquipItem& piece) { piece.slotDatas.resize(5); }},
    };
    OpenForge();
    for (const auto& anvil : anvils) {
        Game().items.clear();
        const int piece = AddPiece(10001, 高级);
        // One iron short and no stone at all, so both checks would refuse. The message about the
        // stone shows that it is tested first.
        Game().tiekuang = anvil.tiekuang - 1;
        Tab(anvil.tab);
        Choose(anvil.panel, 0);
        EXPECT_EQ(Press(anvil.panel), anvil.noStone);
        AddStack(anvil.stone, 1);
        EXPECT_EQ(Press(anvil.panel), "铁矿数量不足");
        // Reached meanwhile: the price is that of the step the piece stands at now.
        anvil.toTop(*Items().GetEquipItem(piece));
        Game().tiekuang = anvil.tiekuangAtTop;
        EXPECT_EQ(Press(anvil.panel), anvil.atTop);
        EXPECT_EQ(Game().ItemCount(anvil.stone), 1) << anvil.panel;
        EXPECT_EQ(Game().tiekuang, anvil.tiekuangAtTop) << anvil.panel;
    }
    // A refused press is not an attempt, so the counter has not moved.
    EXPECT_EQ(Game().qianghuaCount, 0);
}

TEST_F(ForgeTest, AStrengtheningPaysForItsAttempt) {
    const int piece = AddPiece(10001, 高级);
    AddStack(20011, 1);
    // Exactly the price of the first step for 高级, which cannot fail at level 0. The panel then
    // redraws itself for level 1, with odds of 95 and a price of 700 × 2 = 1400.
    Game().tiekuang = 700;
    OpenForge();
    Choose("Qianghua", 0);
    EXPECT_THAT(Press("Qianghua"), HasSubstr("强化成功\n\nlv0 => lv1"));
    EXPECT_EQ(Level(piece), 1);
    EXPECT_EQ(Game().ItemCount(20011), 0);
    EXPECT_EQ(Game().tiekuang, 0);
    EXPECT_EQ(Game().qianghuaCount, 1);
    EXPECT_EQ(Raw(Panel("Qianghua", "Desc")), "成功率 <color=green>95</color> %");
    EXPECT_EQ(Raw(Panel("Qianghua", "CailiaoContent/Hunshi/Count")), "<color=Red>0</color> / 1400");
}

TEST_F(ForgeTest, APunchPaysWhetherItHoldsOrNot) {
    const int sure = AddPiece(10001, 高级, 4);
    const int failing = AddPiece(10001, 珍贵);
    AddStack(20001, 1);
    // The price for the fifth socket of a 高级 piece: 1500 × 5. The odds there are 40, so either
    // message is accepted, and the sockets must match the one that came.
    Game().tiekuang = 7500;
    OpenForge();
    Tab("DakongBtn");
    Choose("Dakong", 0);
    const std::string said = Press("Dakong");
    EXPECT_THAT(said, testing::AnyOf("打孔成功", "打孔失败"));
    EXPECT_EQ(Sockets(sure), said == "打孔成功" ? 5 : 4);
    EXPECT_FALSE(Game().HasItem(20001));
    EXPECT_EQ(Game().tiekuang, 0);

    AddStack(20003, 1);
    // The whole price for the second piece, whose odds are nil, so the failure is certain and the
    // stone and iron are gone all the same.
    Game().tiekuang = 100;
    Tab("DakongBtn");
    Choose("Dakong", 1);
    EXPECT_EQ(Press("Dakong"), "打孔失败");
    EXPECT_EQ(Sockets(failing), 0);
    EXPECT_FALSE(Game().HasItem(20003));
    EXPECT_EQ(Game().tiekuang, 0);
}

TEST_F(ForgeTest, TheCharmIsSpentOnEveryProtectedAttemptAndOnlyThen) {
    const int failing = AddPiece(10001, 珍贵, 0, {}, 5);  // its odds are nil
    const int sure = AddPiece(10001, 高级);
    AddStack(20013, 40);
    AddStack(20011, 1);
    AddStack(ItemIds::Charm, 10);
    Game().tiekuang = 1'000'000;
    OpenForge();
    Choose("Qianghua", 0);
    EXPECT_EQ(Reads(Panel("Qianghua", "QianghuaHufu")), "使用强化护符（剩余10个）");
    Drive::Tap(Panel("Qianghua", "QianghuaHufu/Toggle"));
    EXPECT_TRUE(Game().useQianghua);
    // Ten attempts for ten charms, each bound to fail. A message without a change of level shows
    // that the charm held it at 5.
    for (int attempt = 0; attempt < 10; ++attempt) EXPECT_EQ(Press("Qianghua"), "强化失败");
    EXPECT_EQ(Level(failing), 5);
    EXPECT_EQ(Game().ItemCount(ItemIds::Charm), 0);
    EXPECT_EQ(Reads(Panel("Qianghua", "QianghuaHufu")), "使用强化护符（剩余0个）");

    // With the switch on and no charm left, nothing protects the level.
    for (int attempt = 0; attempt < 20 && Level(failing) == 5; ++attempt) Press("Qianghua");
    // Without a charm a failure may or may not cost a level, so the loop above runs until the
    // first drop, with at most 20 tries.
    EXPECT_EQ(Level(failing), 4);
    // The two tens cancel out, which leaves the stones used: one count for each stone. If the drop
    // comes on the third unprotected attempt, 27 stones are left and the counter stands at 13.
    EXPECT_EQ(Game().qianghuaCount, 10 + 40 - Game().ItemCount(20013) - 10);

    // A success takes its charm too.
    AddStack(ItemIds::Charm, 1);
    // Tapping the tab again clears the old choice and lets the panel see the new charm. Index 1 is
    // the second piece added, which is sure to succeed at level 0.
    Tab("QianghuaBtn");
    Choose("Qianghua", 1);
    EXPECT_THAT(Press("Qianghua"), HasSubstr("强化成功"));
    EXPECT_EQ(Level(sure), 1);
    EXPECT_EQ(Game().ItemCount(ItemIds::Charm), 0);
}

TEST_F(ForgeTest, ADropFromLevelZeroStaysAtZeroAndEveryAttemptCounts) {
    const int piece = AddPiece(10001, 珍贵);
    AddStack(20013, 40);
    Game().tiekuang = 1'000'000;
    OpenForge();
    Choose("Qianghua", 0);
    std::string said;
    int attempts = 0;
    // Only a failure that costs a level prints the two levels, and that is a matter of chance, so
    // the loop repeats until the text appears. The 40 stones allow 40 attempts, which is also the
    // limit.
    while (attempts < 40 && said.find("lv0 => lv0") == std::string::npos) {
        said = Press("Qianghua");
        ++attempts;
    }
    // The drop is reported although the level cannot fall below zero, so both sides of the arrow
    // read lv0.
    EXPECT_EQ(said, "强化失败\n\nlv0 => lv0");
    EXPECT_EQ(Level(piece), 0);
    EXPECT_EQ(Game().qianghuaCount, attempts);
    EXPECT_EQ(Game().ItemCount(20013), 40 - attempts);
}

TEST_F(ForgeTest, ReachingTheTopReportsLevelTwentyAndEndsTheOffer) {
    const int piece = AddPiece(10001, 高级, 0, {}, 19);
    AddStack(20011, 1000);
    AddStack(ItemIds::Charm, 1000);
    // With the charm on and one in stock for each attempt, failures keep the piece at 19, so every
    // try has the same odds of 5. A thousand tries that all fail are then practically impossible,
    // and 14000 iron for each stays well within the stock.
    Game().useQianghua = true;
    Game().tiekuang = 999'999'999;
    OpenForge();
    Choose("Qianghua", 0);
    EXPECT_EQ(Raw(Panel("Qianghua", "Desc")), "成功率 <color=red>5</color> %");
    for (int attempt = 0; attempt < 1000 && Level(piece) < 20; ++attempt) Press("Qianghua");
    // Stops the test here if the level was not reached, since the checks that follow only make
    // sense at the top.
    ASSERT_EQ(Level(piece), 20);
    EXPECT_TRUE(Game().achieves.contains(13));  // 强化等级 7
    EXPECT_EQ(Reads(Panel("Qianghua", "Desc")), "已强化到最高等级！");
    EXPECT_FALSE(Visible(Panel("Qianghua", "CailiaoContent")));
    EXPECT_FALSE(Visible(Panel("Qianghua", "Btn")));
}

TEST_F(ForgeTest, ASecondTapInTheSameFramePaysForItsOwnAttemptOnly) {
    // A finger that bounces: the prompt of the first attempt takes the second tap.
    const int piece = AddPiece(10001, 高级);
    AddStack(20011, 2);
    Game().tiekuang = 10000;
    OpenForge();
    Choose("Qianghua", 0);
    Drive::DoubleTap(Panel("Qianghua", "Btn"));
    EXPECT_EQ(Level(piece), 1);
    // One attempt was paid, although there is stone and iron for two. The message of the first
    // covered the button when the second tap came down.
    EXPECT_EQ(Game().tiekuang, 10000 - 700);
    EXPECT_EQ(Game().ItemCount(20011), 1);
    Told();

    // Two clicks that both reach the button: the second is priced at the level that the first reached, and finds
    // no stone left.
    ClickTwice(Panel("Qianghua", "Btn"));
    // The first click pays the price of level 1, 700 × 2. The refused one adds nothing, so 7900 is
    // left and the counter stands at two attempts in all.
    EXPECT_EQ(Game().tiekuang, 10000 - 700 - 1400);
    EXPECT_FALSE(Game().HasItem(20011));
    EXPECT_EQ(Game().qianghuaCount, 2);
    EXPECT_EQ(Told(), "强化石数量不足");

    AddStack(20011, 2);
    // Puts the piece back to level 0, where the first click is sure to succeed. With two stones
    // both clicks now go through, for 700 and then 1400.
    Items().GetEquipItem(piece)->qianghuaLevel = 0;
    Game().tiekuang = 10000;
    Tab("QianghuaBtn");
    Choose("Qianghua", 0);
    ClickTwice(Panel("Qianghua", "Btn"));
    EXPECT_EQ(Game().tiekuang, 10000 - 700 - 1400);
    EXPECT_FALSE(Game().HasItem(20011));
    Told();

    // Punching the same way.
    AddStack(20001, 1);
    Tab("DakongBtn");
    Choose("Dakong", 0);
    Game().tiekuang = 10000;
    ClickTwice(Panel("Dakong", "Btn"));
    // The first punch of a 高级 piece succeeds and uses up the only stone, so the second click is
    // refused before it costs any iron.
    EXPECT_EQ(Sockets(piece), 1);
    EXPECT_EQ(Game().tiekuang, 10000 - 1500);
    EXPECT_EQ(Told(), "打孔石数量不足");
}

TEST_F(ForgeTest, TheGemTabShowsThePiecesSocketsAndOpensTheRightWindow) {
    // Two sockets with a gem in the first only, so that one piece shows a filled, an empty and
    // three missing sockets.
    AddPiece(10001, 稀有, 2, {20090});
    AddPiece(10003, 普通);
    OpenForge();
    Tab("XiangqianBtn");
    EXPECT_EQ(Reads(Panel("Zaichu", "Desc")), "请选择镶嵌宝石的武器");
    EXPECT_FALSE(Visible(Panel("Zaichu", "AttrBox/Slot1")));

    Choose("Zaichu", 0);
    EXPECT_EQ(Reads(Panel("Zaichu", "Desc")), "请选择需要摘除的宝石");
    // Writes the five sockets as one string: G for a gem, o for an open empty socket and - for one
    // that is hidden. A single comparison then covers them all.
    const auto socketsShown = [] {
        std::string shown;
        for (int socket = 1; socket <= 5; ++socket) {
            const std::string path = Panel("Zaichu", fmt::format("AttrBox/Slot{}", socket));
            shown += !Visible(path) ? '-' : Visible(path + "/Mask/Image") ? 'G' : 'o';
        }
        return shown;
    };
    EXPECT_EQ(socketsShown(), "Go---");
    // The third socket is hidden and cannot be tapped, so the click is sent to its button
    // directly. Neither window may open for a socket that the piece does not have.
    Drive::Find(Panel("Zaichu", "AttrBox/Slot3"))->Get<Button>().onClick.Emit();
    Drive::Step();
    EXPECT_FALSE(Visible(Part("Window/XiangqianWindow")) || Visible(Part("Window/ZaichuWindow")));

    Drive::Tap(Panel("Zaichu", "AttrBox/Slot2"));
    EXPECT_TRUE(Visible(Part("Window/XiangqianWindow")));
    Drive::Tap(Part("Window/XiangqianWindow/Content/CloseBtn"));
    Drive::Tap(Panel("Zaichu", "AttrBox/Slot1"));
    EXPECT_THAT(Reads(Part("Window/ZaichuWindow/Content")), HasSubstr("黄宝石 | 命中"));
    Drive::Tap(Part("Window/ZaichuWindow/Content/CloseBtn"));

    EXPECT_FALSE(Visible(Panel("Zaichu", "AttrBox/NoSlot")));
    Choose("Zaichu", 1);
    EXPECT_EQ(socketsShown(), "-----");
    // A piece without sockets gets a notice in their place, which must not show while a piece with
    // sockets is chosen.
    EXPECT_TRUE(Visible(Panel("Zaichu", "AttrBox/NoSlot")));
}

TEST_F(ForgeTest, AGemIsChosenEvenFromALockedStackAndSetForItsSoulStones) {
    const int piece = AddPiece(10001, 稀有, 2);
    AddStack(20021, 2, true);  // 高级: 20 soul stones
    AddStack(20090, 1);        // 普通: 10
    // Enough for the 普通 gem and too little for the 高级 one, so the same stock gives a refusal first
    // and a success after.
    Game().hunshi = 10;
    OpenForge();
    Tab("XiangqianBtn");
    Choose("Zaichu", 0);
    Drive::Tap(Panel("Zaichu", "AttrBox/Slot1"));
    const std::string window = Part("Window/XiangqianWindow/Content/");
    EXPECT_EQ(Reads(window + "Title"), "选择宝石");
    EXPECT_FALSE(Visible(window + "Hunshi"));

    Drive::Tap(window + "Slot/Mask/Image");
    EXPECT_EQ(Reads(Part("ItemWindow/Content/Title")), "镶嵌宝石");
    EXPECT_EQ(PickerCells(), 28);
    // Cell 0 is the locked stack. The lock does not keep its gem from being chosen, and only the
    // price stops the inlay below.
    PickCell(0);
    EXPECT_FALSE(Visible(Part("ItemWindow")));
    EXPECT_EQ(Raw(window + "Title"), "<color=#337357>血精石</color>");
    EXPECT_THAT(Reads(window + "Text"), HasSubstr("增加血量"));
    EXPECT_EQ(Raw(window + "Hunshi/Text"), "<color=Red>10</color> / 20");
    Drive::Tap(window + "Btn");
    EXPECT_EQ(Told(), "魂石数量不足");
    EXPECT_EQ(Game().hunshi, 10);
    // The refusal took neither soul stones nor a gem, and the window stays open, so another gem
    // can be picked in the same place.
    EXPECT_EQ(Game().ItemCount(20021), 2);

    Drive::Tap(window + "Slot/Mask/Image");
    PickCell(1);
    EXPECT_EQ(Raw(window + "Hunshi/Text"), "<color=Green>10</color> / 10");
    Drive::Tap(window + "Btn");
    EXPECT_THAT(Told(), HasSubstr("镶嵌成功\n\n命中"));
    EXPECT_FALSE(Visible(Part("Window/XiangqianWindow")));
    EXPECT_EQ(Game().hunshi, 0);
    EXPECT_FALSE(Game().HasItem(20090));
    // The sockets on the panel count from 1, while slotDatas counts from 0.
    EXPECT_EQ(Items().GetEquipItem(piece)->slotDatas[0].itemId, 20090);
    EXPECT_TRUE(Visible(Panel("Zaichu", "AttrBox/Slot1/Mask/Image")));
    EXPECT_EQ(Game().xiangqianCount, 1);

    // The locked stack gives one for the second socket.
    Game().hunshi = 20;
    Drive::Tap(Panel("Zaichu", "AttrBox/Slot2"));
    Drive::Tap(window + "Slot/Mask/Image");
    // The other gem was used up by the first inlay, so the locked stack is the one in cell 0.
    PickCell(0);
    Drive::Tap(window + "Btn");
    Told();
    EXPECT_EQ(Items().GetEquipItem(piece)->slotDatas[1].itemId, 20021);
    EXPECT_EQ(Game().ItemCount(20021), 1);
    EXPECT_EQ(Game().xiangqianCount, 2);
    EXPECT_TRUE(Game().achieves.contains(12));  // 镶嵌次数 2
}

TEST_F(ForgeTest, ASecondTapOnInlayFindsTheSocketFilled) {
    const int piece = AddPiece(10001, 稀有, 2);
    // A second gem, a second socket and spare soul stones are all there, so that a click counted
    // twice would show up in any of them.
    AddStack(20090, 2);
    Game().hunshi = 100;
    OpenForge();
    Tab("XiangqianBtn");
    Choose("Zaichu", 0);
    Drive::Tap(Panel("Zaichu", "AttrBox/Slot1"));
    Drive::Tap(Part("Window/XiangqianWindow/Content/Slot/Mask/Image"));
    PickCell(0);
    ClickTwice(Part("Window/XiangqianWindow/Content/Btn"));
    const auto& sockets = Items().GetEquipItem(piece)->slotDatas;
    EXPECT_EQ(sockets[0].itemId, 20090);
    // The second click neither fills the next socket nor replaces the gem in the first. It costs
    // nothing, so 90 of the 100 soul stones remain.
    EXPECT_EQ(sockets[1].itemId, 0);
    EXPECT_EQ(Game().ItemCount(20090), 1);
    EXPECT_EQ(Game().hunshi, 90);
    EXPECT_EQ(Game().xiangqianCount, 1);
}

TEST_F(ForgeTest, APlainRemovalEmptiesTheSocketAndKeepsTheGemHalfTheTime) {
    const int piece = AddPiece(10001, 稀有, 1, {20090});
    OpenForge();
    Tab("XiangqianBtn");
    Choose("Zaichu", 0);
    std::set<std::string> outcomes;
    int kept = 0;
    // Repeats until both outcomes have been seen. With even odds, 40 removals that all end the
    // same way have a chance of about two in a million million.
    for (int removal = 0; removal < 40 && outcomes.size() < 2; ++removal) {
        // Puts the gem back directly, without the inlay window, so it takes no gem from the bag
        // and no soul stones, and the inlay counter stays at zero. The event that follows makes
        // the panel draw the gem again.
        Items().Xiangqian(piece, 20090, 0);
        Events().Emit(EventText::BaoshiZaichu);
        Drive::Tap(Panel("Zaichu", "AttrBox/Slot1"));
        Drive::Tap(Part("Window/ZaichuWindow/Content/Btn"));
        EXPECT_EQ(Items().GetEquipItem(piece)->slotDatas[0], SlotData{});
        EXPECT_FALSE(Visible(Panel("Zaichu", "AttrBox/Slot1/Mask/Image")));
        const std::string said = Told();
        // A gem that is kept brings up no dialog, so an empty answer stands for that outcome.
        if (said.empty()) ++kept;
        outcomes.insert(said.empty() ? "kept" : said);
    }
    // The set is sorted by bytes, so the plain letters of "kept" come before the Chinese text.
    EXPECT_THAT(outcomes, ElementsAre("kept", "摘除成功,宝石损坏"));
    EXPECT_EQ(Game().ItemCount(20090), kept);
    EXPECT_EQ(Game().xiangqianCount, 0);
}

TEST_F(ForgeTest, ARemovalNeedsRoomUnlessTheGemCanJoinItsStack) {
    // Every free place is then filled with pieces that do not stack, so the gem has nowhere to go.
    const int piece = AddPiece(10001, 稀有, 1, {20090});
    while (Game().HasEmptyBeibaoItem()) AddPiece(10003, 普通);
    OpenForge();
    Tab("XiangqianBtn");
    Choose("Zaichu", 0);
    Drive::Tap(Panel("Zaichu", "AttrBox/Slot1"));
    for (const std::string_view button : {"Btn", "AdBtn"}) {
        Drive::Tap(Part(fmt::format("Window/ZaichuWindow/Content/{}", button)));
        EXPECT_EQ(Told(), "仓库空间不足") << button;
        EXPECT_EQ(Items().GetEquipItem(piece)->slotDatas[0].itemId, 20090) << button;
    }
    // The lack of room is found before a video starts, so nobody watches one for a removal that
    // cannot be done.
    EXPECT_FALSE(Visible("VideoCard"));

    // One place is freed and taken at once by a stack of the same gem. The bag is full again, but
    // now the removed gem can join that stack.
    Game().items.pop_back();
    AddStack(20090, 1);
    Game().ToVip(true);
    Drive::Tap(Part("Window/ZaichuWindow/Content/AdBtn"));
    Drive::Wait(0.2f);
    EXPECT_EQ(Items().GetEquipItem(piece)->slotDatas[0].itemId, 0);
    EXPECT_EQ(Game().ItemCount(20090), 2);
}

TEST_F(ForgeTest, TheVideoRemovalGivesTheGemBackOnceATenthOfASecondLater) {
    const int piece = AddPiece(10001, 稀有, 1, {20090});
    Game().ToVip(true);
    OpenForge();
    Tab("XiangqianBtn");
    Choose("Zaichu", 0);
    Drive::Tap(Panel("Zaichu", "AttrBox/Slot1"));
    // Two taps within the delay.
    Drive::Tap(Part("Window/ZaichuWindow/Content/AdBtn"));
    // The first tap has only started the delay, so the gem is still in its socket when the second
    // tap arrives.
    EXPECT_EQ(Items().GetEquipItem(piece)->slotDatas[0].itemId, 20090);
    Drive::Tap(Part("Window/ZaichuWindow/Content/AdBtn"));
    Drive::Wait(0.3f);
    EXPECT_EQ(Items().GetEquipItem(piece)->slotDatas[0].itemId, 0);
    // Both taps came due within the wait, and still only one gem has come back.
    EXPECT_EQ(Game().ItemCount(20090), 1);
    EXPECT_FALSE(Visible(Part("Window/ZaichuWindow")));
    EXPECT_THAT(Reads("PromptLayer/TextPromptDialog"), HasSubstr("摘除成功"));

    // A video whose service says twice that it paid.
    Game().ToVip(false);
    FakeVideos& videos = FakeVideos::Install();
    // The socket is filled again because the first half emptied it. One gem is already in the bag,
    // so a single reward must make two.
    Items().Xiangqian(piece, 20090, 0);
    Events().Emit(EventText::BaoshiZaichu);
    Drive::Tap(Panel("Zaichu", "AttrBox/Slot1"));
    Drive::Tap(Part("Window/ZaichuWindow/Content/AdBtn"));
    EXPECT_THAT(videos.calls, ElementsAre("show"));
    videos.Reward();
    Drive::Step();
    // The service reports its reward again a frame later. The gem count must not rise a second
    // time.
    videos.Reward();
    Drive::Wait(0.3f);
    EXPECT_EQ(Items().GetEquipItem(piece)->slotDatas[0].itemId, 0);
    EXPECT_EQ(Game().ItemCount(20090), 2);
}

TEST_F(ForgeTest, AVideoRemovalThatCameDueAsTheWindowClosedTakesNoOtherGem) {
    // The same gem sits in both sockets, so a late reward that acted on whichever socket is now
    // open would find a gem to take.
    const int piece = AddPiece(10001, 稀有, 2, {20090, 20090});
    Game().ToVip(true);
    OpenForge();
    Tab("XiangqianBtn");
    Choose("Zaichu", 0);
    const std::string window = Part("Window/ZaichuWindow");
    // The window closes at every frame of the wait in turn, the one in which the reward comes due among them.
    for (int frames = 0; frames <= 12; ++frames) {
        // The first socket is filled anew on each pass, since the reward may have emptied it on
        // the pass before.
        Items().Xiangqian(piece, 20090, 0);
        Events().Emit(EventText::BaoshiZaichu);
        Drive::Tap(Panel("Zaichu", "AttrBox/Slot1"));
        Drive::Tap(window + "/Content/AdBtn");
        Drive::Step(frames);
        // The window is looked up even if hidden, because on the longer waits the reward may have
        // closed it already.
        Drive::Find(window)->SetActive(false);

        Drive::Tap(Panel("Zaichu", "AttrBox/Slot2"));
        Drive::Wait(0.3f);
        EXPECT_EQ(Items().GetEquipItem(piece)->slotDatas[1].itemId, 20090) << frames;
        // A late reward must not close the window that now belongs to the second socket. The test
        // stops here if it did, since the close button below could not be tapped.
        ASSERT_TRUE(Visible(window)) << frames;
        Drive::Tap(window + "/Content/CloseBtn");
    }
}

TEST_F(ForgeTest, CombiningCountsEveryStoneAndGemButLeavesTheLockedOnes) {
    // The three kinds of one quality are counted together, locked stacks included: 2 + 4 + 1 makes
    // 7 普通, of which only three are free to combine.
    AddStack(20020, 2);
    AddStack(20010, 4, true);
    AddStack(20000, 1);
    AddStack(20021, 3);
    AddStack(20025, 999'999'999);
    Game().hunshi = 10;
    OpenForge();
    Tab("HechengBtn");
    const auto counts = [] { return Reads(Panel("Hecheng", "Info")); };
    EXPECT_EQ(counts(), "普通宝石：7 | 高级宝石：3 | 稀有宝石：0 | 珍贵宝石：0 | 绝世宝石：0 | 传说宝石：999999999");

    Drive::Tap(Panel("Hecheng", "Btn"));
    // Three of a quality and 10 soul stones make one of the next. The kind is not checked, only
    // the quality, and the locked four are still there.
    EXPECT_THAT(Reads("PromptLayer/TextPromptDialog"), HasSubstr("合成出 高级 的 "));
    EXPECT_FALSE(Game().HasItem(20020) || Game().HasItem(20000));
    EXPECT_EQ(Game().ItemCount(20010), 4);
    EXPECT_EQ(Game().hunshi, 0);
    EXPECT_EQ(counts(), "普通宝石：4 | 高级宝石：4 | 稀有宝石：0 | 珍贵宝石：0 | 绝世宝石：0 | 传说宝石：999999999");
    EXPECT_EQ(Press("Hecheng"), "魂石数量不足");

    // The second of two taps in a frame finds what the first one left.
    Game().hunshi = 20;
    Drive::DoubleTap(Panel("Hecheng", "Btn"));
    // The first tap turns three 高级 into one 稀有 for 10. The second could pay, but has only locked
    // 普通, single gems and the 传说 stack, which has no higher quality to go to.
    EXPECT_EQ(Game().hunshi, 10);
    EXPECT_EQ(counts(), "普通宝石：4 | 高级宝石：1 | 稀有宝石：1 | 珍贵宝石：0 | 绝世宝石：0 | 传说宝石：999999999");
    EXPECT_EQ(Told(), "没有可以合成的宝石");

    Game().hunshi = 100;
    EXPECT_EQ(Press("Hecheng", "Btn1"), "没有可合成的宝石");
    AddStack(20022, 8);
    Drive::Tap(Panel("Hecheng", "Btn1"));
    EXPECT_THAT(Reads("PromptLayer/TextPromptDialog"), HasSubstr("宝石合成成功"));
    // With the one from before there are nine 稀有. They become three 珍贵 and then one 绝世, which is
    // four steps at 10 each, so 40 of the 100 are spent.
    EXPECT_EQ(Game().hunshi, 60);
    EXPECT_EQ(counts(), "普通宝石：4 | 高级宝石：1 | 稀有宝石：0 | 珍贵宝石：0 | 绝世宝石：1 | 传说宝石：999999999");
}

TEST_F(ForgeTest, BothCombineButtonsWorkAFullInventoryWhenTheResultJoinsAStack) {
    AddStack(20000, 6);
    // Locked, so that only the results that join them are combined further.
    for (const int itemId : {20001, 20011, 20021}) AddStack(itemId, 1, true);
    while (Game().HasEmptyBeibaoItem()) AddPiece(10003, 普通);
    // The three kinds of 高级 are all in stock, so whichever one comes out has a stack to join in
    // the full bag.
    Game().hunshi = 100;
    OpenForge();
    Tab("HechengBtn");
    const auto counts = [] { return Reads(Panel("Hecheng", "Info")); };

    Drive::Tap(Panel("Hecheng", "Btn"));
    // An empty answer means that no refusal came up, although the bag has no free place.
    EXPECT_EQ(Told(), "");
    EXPECT_THAT(Reads("PromptLayer/TextPromptDialog"), HasSubstr("合成出 高级 的 "));
    EXPECT_EQ(counts(), "普通宝石：3 | 高级宝石：4 | 稀有宝石：0 | 珍贵宝石：0 | 绝世宝石：0 | 传说宝石：0");

    Drive::Wait(2);  // the toast fades
    Drive::Tap(Panel("Hecheng", "Btn1"));
    EXPECT_EQ(Told(), "");
    EXPECT_THAT(Reads("PromptLayer/TextPromptDialog"), HasSubstr("宝石合成成功"));
    // The last three 普通 make a fifth 高级. The five are not combined any further, because each
    // result joined a locked stack.
    EXPECT_EQ(counts(), "普通宝石：0 | 高级宝石：5 | 稀有宝石：0 | 珍贵宝石：0 | 绝世宝石：0 | 传说宝石：0");
    EXPECT_EQ(Game().hunshi, 80);
}

}  // namespace
}  // namespace kelvarin
