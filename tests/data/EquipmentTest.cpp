/*
 * Checks the life of equipment: which lines, sockets and qualities are drawn, how strengthening,
 * punching and gems change a piece, what a piece lends its wearer, and how stones are combined.
 * Random results are drawn many times, and then either the set of values seen or their shares in
 * percent are compared. Pieces live in the item manager under an id, while the inventory and the
 * wearers hold just that id, so several tests check that the two sides agree. What the player is
 * told is collected in a recorder, and taking its messages empties it for the next case.
 */
#include "data/items/DuanzaoManager.h"
#include "data/roles/RoleManager.h"
#include "data/skills/BuffManager.h"
#include "support/RulesTest.h"

namespace kelvarin {
namespace {

using EquipmentTest = RulesTest;

/// A holding of stones and gems and soul stones, what combining leaves of them by quality, and what the player is told.
struct Combination {
    std::vector<ItemCollection> held;
    int hunshi;
    // Indexed by quality from the lowest up. Qualities that a case does not list are zero, so {2,
    // 2} also demands that nothing of a higher quality is held.
    ByLevel<int> left;
    int hunshiLeft;
    std::string message;
};

/// How many stones and gems the inventory holds of each quality.
ByLevel<int> HeldByLevel() {
    ByLevel<int> held{};
    // Counts are summed over all entries, locked ones included, so the result does not depend on
    // how the stones are spread over stacks.
    for (const ItemCollection& entry : Game().items) held[Index(Items().GetItemLevel(entry))] += entry.count;
    return held;
}
using enum ItemLevel;
using enum ItemType;
using testing::_;

std::vector<int> Numbers(const std::vector<PassiveType>& types) {
    std::vector<int> numbers;
    numbers.reserve(types.size());
    for (const PassiveType type : types) numbers.push_back(static_cast<int>(type));
    return numbers;
}

TEST_F(EquipmentTest, EachTypeDrawsFromItsOwnPool) {
    const struct {
        ItemType type;
        bool isActor;
        std::vector<int> pool;
    } cases[] = {
        {武器, true, {0,  1,  2,  5,  14, 15, 16, 17, 10, 8,  9,  18, 13, 23, 25,
                      26, 27, 28, 29, 30, 70, 32, 33, 34, 47, 48, 49, 50, 58, 19}},
        {防具, true, {0, 1, 2, 3, 6, 11, 35, 36, 39, 40, 41, 38, 42, 43, 44, 45, 46, 72}},
        {鞋子, false, {0, 1, 2, 7, 12}},
        {饰品, false, {0,  1,  2,  3,  5,  10, 8,  14, 13, 6,  11, 23, 25, 26,
                       27, 28, 29, 30, 70, 32, 33, 34, 47, 48, 49, 50, 72, 58}},
        {材料, false, {0, 1, 2}},
    };
    // The pools are compared in order, so moving a type within its pool fails here, even though
    // the same types could still be drawn.
    for (const auto& c : cases) EXPECT_EQ(Numbers(Items().GetRandomPassiveTypes(c.type, c.isActor)), c.pool);
    EXPECT_EQ(Items().GetRandomPassiveTypes(武器, false).back(), PassiveType::溅射攻击);
    // This pool is seen only through its draws, which come back sorted by value and not in the
    // pool's order, so the order is ignored.
    EXPECT_THAT(
        Numbers(KeysOf(Shares([] { return Items().BaoshiTypeToPassiveType(BaoshiType::神秘宝石); }))),
        testing::UnorderedElementsAreArray({0,  1,  2,  3,  7,  8,  9,  10, 11, 72, 13, 14, 15, 16, 17, 18, 20,
                                            23, 25, 26, 27, 28, 29, 30, 70, 32, 33, 34, 47, 48, 49, 50, 57, 58}));
}

TEST_F(EquipmentTest, ARandomPassiveIsScaledByGradeAndTypeInSinglePrecision) {
    const struct {
        ItemType type;
        int passive, grade;
        ItemLevel level;
        IntRange expected;
    } cases[] = {
        {武器, 5, 3, 传说, {91, 116}}, {饰品, 5, 3, 传说, {27, 34}},       {武器, 8, 0, 普通, {1, 3}},
        {饰品, 8, 0, 普通, {1, 1}},    {宝石, 3, 0, 传说, {200, 250}},     {宝石, 72, 0, 传说, {8, 9}},
        {防具, 24, 0, 传说, {1, 1}},   {防具, 3, 0, ItemLevel{6}, {1, 1}},
    };
    // An accessory's range for passive 5 comes to about three tenths of the weapon's: 27 to 34
    // against 91 to 116. Small results stop at 1, so no passive is rolled with a value of nothing.
    // The streamed pointer difference is the index of the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(Items().CreateEquipPassiveRange(c.type, PassiveType{c.passive}, RoleLevel{c.grade}, c.level),
                  c.expected)
            << &c - cases;
}

TEST_F(EquipmentTest, AFixedPassiveRollsInItsQualitysSixth) {
    const auto rolls = [](EquipFixPassive fix, ItemLevel level) {
        const auto values = KeysOf(Shares([&] { return Items().CreateEquipFixPassive(fix, level).value; }, 300));
        // Takes the lowest and highest value seen, which relies on the keys being sorted. With
        // eleven possible values, 300 draws all but surely hit both ends.
        return IntRange{values.front(), values.back()};
    };
    using enum PassiveType;
    // The span of 60 is cut into six steps of 10, one for each quality: the lowest rolls 10 to 20
    // and the highest 60 to 70.
    EXPECT_EQ(rolls({增加攻击力, 10, 70}, 普通), (IntRange{10, 20}));
    EXPECT_EQ(rolls({增加攻击力, 10, 70}, 传说), (IntRange{60, 70}));
    // A sixth of 3 is only 0.5, so the lowest step would round to nothing; the value is raised to
    // 1.
    EXPECT_EQ(rolls({暴击, 0, 3}, 普通), (IntRange{1, 1}));
    // Here the value is a skill id. Equal bounds keep it exact whatever the quality.
    EXPECT_EQ(rolls({附加技能, 102, 102}, 珍贵), (IntRange{102, 102}));

    // For these kinds the first two numbers are not the bounds of a roll. The second becomes the
    // projectile count, the third goes into the last ballistic field and the fourth is the skill
    // id.
    EXPECT_THAT(Items().CreateEquipFixPassive({自动攻击, 30, 2, 4, 7}, 传说),
                FieldsAre(自动攻击, 0, 30, 7, IsEmpty(), BallisticData{100, 2, 80, 4}));
    EXPECT_THAT(Items().CreateEquipFixPassive({分裂攻击, 3, 3, 4, 7}, 普通),
                FieldsAre(分裂攻击, 0, 10, 7, IsEmpty(), BallisticData{100, 3, 80, 4}));
    // The second number is the skill to upgrade, not an upper bound, so even the highest quality
    // leaves the value at 1.
    EXPECT_THAT(Items().CreateEquipFixPassive({升级技能, 1, 4}, 传说),
                FieldsAre(升级技能, 0, 1, 4, IsEmpty(), std::nullopt));
}

TEST_F(EquipmentTest, QualityDecidesTheLinesAndTheSockets) {
    const struct {
        ItemLevel level;
        double meanLines;
        std::vector<size_t> sockets;
    } cases[] = {{普通, 0, {0, 1}},      {高级, 0.1, {0, 1, 2}}, {稀有, 1.2, {1, 2, 3}},
                 {珍贵, 1.5, {2, 3, 4}}, {绝世, 2.4, {3, 4, 5}}, {传说, 3, {4, 5}}};
    for (const auto& c : cases) {
        double lines = 0;
        const auto sockets = Shares(
            [&] {
                // Armour is used because a weapon of the highest quality can carry a fourth line,
                // which would lift the mean from 3 to about 3.15.
                const EquipItem piece = Items().CreateEquipItem(10003, c.level);
                // One run serves both checks: the lines are summed on the side while the socket
                // counts are returned. The divisor below must therefore equal the number of draws.
                lines += static_cast<double>(piece.passives.size());
                return piece.slotDatas.size();
            },
            3000);
        EXPECT_EQ(KeysOf(sockets), c.sockets);
        EXPECT_NEAR(lines / 3000, c.meanLines, 0.03);
    }
}

TEST_F(EquipmentTest, AWeaponSplitsOnlyOnceAndSometimesCarriesADebuff) {
    for (const auto& [itemId, mostSplits] : {std::pair{10001, 0}, {10002, 0}, {10007, 1}}) {
        std::ptrdiff_t splits = 0;
        const auto lines = Shares(
            [&, id = itemId] {
                const auto passives = Items().CreateEquipItem(id, 传说).passives;
                // Keeps the largest number of split lines seen on one piece. Comparing it for
                // equality afterwards demands both that 10007 gets such a line at some time and
                // that it never gets two.
                splits = std::max(splits, std::ranges::count(passives, PassiveType::分裂箭, &Passive::passiveType));
                // A fourth line exists only when the extra debuff was drawn, and then it stands
                // last, after the three ordinary lines.
                if (passives.size() == 4) {
                    EXPECT_THAT(passives[3],
                                FieldsAre(PassiveType::附加BUFF, testing::AllOf(testing::Ge(10), testing::Le(20)), 0, 0,
                                          testing::SizeIs(1), _));
                    EXPECT_TRUE(Buffs().IsDebuff(passives[3].buffDatas[0].buffType));
                }
                return static_cast<int>(passives.size());
            },
            8000);
        EXPECT_EQ(splits, mostSplits) << itemId;
        EXPECT_THAT(lines, ElementsAre(Share(3, 85), Share(4, 15)));
    }
}

TEST_F(EquipmentTest, DrawsHaveTheirOdds) {
    EXPECT_THAT(Shares([] { return Items().RandomItemLevel(); }),
                ElementsAre(Share(普通, 29.6), Share(高级, 40), Share(稀有, 18), Share(珍贵, 8.4), Share(绝世, 3.4),
                            Share(传说, 0.6)));
    EXPECT_THAT(Shares([] { return Items().GetItemLevel(Items().GetRandomBaoshiId()); }),
                ElementsAre(Share(稀有, 19.2), Share(珍贵, 60), Share(绝世, 16), Share(传说, 4.8)));
    // With the quality given, only the kind is still open: 打孔, 强化 or 宝石 at 40, 20 and 40 %. The
    // last digit of these ids is the quality, counted from 0.
    EXPECT_THAT(Shares([] { return Items().GetRandomBaoshiId(高级); }),
                ElementsAre(Share(20001, 40), Share(20011, 20), Share(20021, 40)));
}

TEST_F(EquipmentTest, DrawsLeaveOutWhatTheyMust) {
    // The shop level is shared state and stays as set, so each shop row sets its own level right
    // before drawing.
    const auto atShopLevel = [](int level) {
        Game().shopLevel = level;
        return Items().ShopLevelToItemId();
    };
    const struct {
        std::function<int()> draw;
        std::vector<int> itemIds;
    } cases[] = {
        {[] { return Items().RandomZhengmingItemId(); }, {40023, 40024}},
        {[] { return Items().GetRandomProveId(稀有); }, {40023}},
        {[] { return Items().GetRandomProveId(普通); }, {0}},
        {[] { return Items().GetRandomCailiaoId(); }, {5}},
        {[] { return Items().RandomItemContainer().itemId; }, {5, 12, 13, 30005, 30015, 30025, 30035}},
        {[] { return Items().RandomEquipItemId(RoleLevel::无); }, {10001, 10002, 10003, 10004, 10005, 10007}},
        {[&] { return atShopLevel(2); }, {10002, 10003}},
        {[&] { return atShopLevel(3); }, {10001, 10002, 10003}},
        {[&] { return atShopLevel(8); }, {10001, 10002, 10003, 10004, 10005}},
        {[&] { return atShopLevel(9); }, {10001, 10002, 10003, 10004, 10005, 10007}},
    };
    // Equality works both ways: nothing outside the list may appear, and everything in it must
    // turn up within 200 draws. The shop rows sit on both sides of a threshold, as 10007 is
    // missing at level 8 and present at 9. A result of 0 means that no item has the wanted
    // quality.
    for (const auto& c : cases) EXPECT_EQ(KeysOf(Shares(c.draw, 200)), c.itemIds) << &c - cases;
    EXPECT_EQ(Items().GetResourceItemId(ResourceType::铁矿, 珍贵), 30023);
}

TEST_F(EquipmentTest, OnlyPiecesThatSomeoneHoldsAreKept) {
    Game().AddRole(Roles().DataToRole(7));
    Game().player->xiezi = Piece({10004});
    Piece({10001});
    Game().GetRole(7)->shipin2 = Piece({10005});
    Game().AddEquipItem(Piece({10001}));
    Items().ClearEquipItem();
    // Ids are handed out from 10000 in order of creation. Only 10001 is neither worn nor in the
    // inventory, so it alone goes.
    EXPECT_THAT(KeysOf(Items().equipItems), ElementsAre(10000, 10002, 10003));
    // The next id carries on after the highest one; the freed 10001 is not handed out again.
    EXPECT_EQ(Items().EquipId(), 10004);
}

TEST_F(EquipmentTest, ALoadedGameForgetsWhatNamesAMissingPiece) {
    Game().AddItem(5, 3);
    const int kept = Piece({10001});
    const int lost = Piece({10003});
    const int worn = Piece({10003});
    Game().AddEquipItem(kept);
    Game().AddEquipItem(lost);
    Game().player->fangju = worn;
    // No piece has this id, since those made here run from 10000 to 10002. The slot must be
    // emptied on loading.
    Game().player->wuqi = 10020;
    Items().RemoveEquipItem(lost);

    Items().RemoveErrorEquipItem();
    // The stack of item 5 has piece id 0, which names no piece either, yet it must survive. Only
    // entries whose id should lead to a piece are dropped.
    EXPECT_THAT(Game().items, ElementsAre(ItemCollection{5, 材料, 0, 3}, ItemCollection{10001, 武器, kept, 1}));
    EXPECT_THAT(Game().player->WornEquipIds(), ElementsAre(worn));
}

/// The kind and the numbers of a passive, as they matter in a fight.
auto Lines(const std::vector<Passive>& passives) {
    std::vector<std::tuple<int, int, int, int>> lines;
    lines.reserve(passives.size());
    // Value comes before rate here, the reverse of their order in Passive. Buffs and ballistic
    // data are left out.
    for (const Passive& p : passives) lines.emplace_back(static_cast<int>(p.passiveType), p.value, p.rate, p.skillId);
    return lines;
}

TEST_F(EquipmentTest, APieceLendsAFightWhatItsLinesItsGemsAndItsSkillGive) {
    using enum PassiveType;
    // Skill 102 gives 暴击 15, 提高力量属性百分比 10, a trigger of skill 1 at 30 %, a debuff at 25 %, 105 and 19.
    const int equipId = Piece({
        .itemId = 10005,
        .slotDatas = {{20085, Passive{.passiveType = 暴击防御, .value = 8}},
                      {},
                      {20020, Passive{.passiveType = 增加血量, .value = 200}}},
        .fixedPassives = {{.passiveType = 附加技能, .value = 102},
                          {.passiveType = 升级技能, .value = 1, .skillId = 4},
                          {.passiveType = 暴击, .value = 10},
                          {.passiveType = 增加攻击力, .value = 100}},
        .passives = {{.passiveType = 附加BUFF, .rate = 15},
                     {.passiveType = 触发技能, .rate = 40, .skillId = 5},
                     {.passiveType = 触发技能, .rate = 50, .skillId = 1},
                     {.passiveType = 增加力量, .value = 3}},
        .qianghuaLevel = 10,
    });

    std::vector<Passive> fight;
    // Fixed lines come first, then rolled ones, then gems. The fixed 暴击 of 10 has doubled to 20 at
    // strengthening 10. Health, attack and strength are missing because they count as attributes
    // and would otherwise be added twice.
    Items().EquipPassives(fight, equipId);
    // Skill 102 itself is the wearer's through the skill list, and its passives come from there.
    EXPECT_THAT(Lines(fight), ElementsAre(FieldsAre(14, 20, 0, 0), FieldsAre(22, 0, 15, 0), FieldsAre(21, 0, 40, 5),
                                          FieldsAre(21, 0, 50, 1), FieldsAre(72, 8, 0, 0)));

    std::vector<Passive> debuffs;
    // Only the piece's own debuff line is given. The 25 % debuff of skill 102 is not.
    Items().EquipBuffPassives(debuffs, equipId);
    EXPECT_THAT(Lines(debuffs), ElementsAre(FieldsAre(22, 0, 15, 0)));

    // A trigger of a skill that the list already triggers is left out.
    std::vector<Passive> triggers;
    // The skill's triggers go in before the piece's own. Skill 1 is thus listed at 30 %, and the
    // piece's own trigger of it at 50 % is dropped.
    Items().EquipSkillPassives(triggers, equipId);
    EXPECT_THAT(Lines(triggers), ElementsAre(FieldsAre(21, 0, 30, 1), FieldsAre(21, 0, 40, 5)));
    // With 102 already named in the list, its triggers are not added, so skill 1 is still free and
    // the piece's own 50 % gets in.
    std::vector<Passive> named{{.passiveType = 触发技能, .skillId = 102}};
    Items().EquipSkillPassives(named, equipId);
    EXPECT_THAT(Lines(named), ElementsAre(FieldsAre(21, 0, 0, 102), FieldsAre(21, 0, 40, 5), FieldsAre(21, 0, 50, 1)));

    std::vector<int> skillIds{7};
    // The second call must change nothing, as a skill that is already listed is not added again.
    for (int i = 0; i < 2; ++i) Items().EquipSkillId(equipId, skillIds);
    EXPECT_THAT(skillIds, ElementsAre(7, 102));

    // Id 0 stands for an empty slot and must add nothing.
    for (std::vector<Passive>* list : {&fight, &debuffs, &triggers}) {
        list->clear();
        Items().EquipPassives(*list, 0);
        Items().EquipBuffPassives(*list, 0);
        Items().EquipSkillPassives(*list, 0);
        EXPECT_THAT(*list, IsEmpty());
    }
}

TEST_F(EquipmentTest, TheForgesOddsFallAndItsPricesRise) {
    // The rate falls in a straight line to zero at level 20: 60 × (1 − 19 / 20) = 3.
    for (const auto& [level, rate] : {std::pair{0, 60}, {10, 30}, {19, 3}, {20, 0}})
        EXPECT_EQ(Duanzao().QianghuaRate(60, level), rate);
    for (const auto& [sockets, rate] : {std::pair{0, 80}, {1, 72}, {3, 48}, {5, 0}})
        EXPECT_EQ(Duanzao().GetDakongSuccessRate(80, sockets), rate);
    EXPECT_EQ(Duanzao().QianghuaTiekuang(Duanzao().GetQianghuaData(普通).tiekuangCount, 19), 10000);
    EXPECT_EQ(Duanzao().DakongTiekuangCount(Duanzao().GetDakongData(普通).tiekuangCount, 4), 5000);
    // The price would pass the range of int here, so it is held at the largest value and cannot
    // turn negative.
    EXPECT_EQ(Duanzao().QianghuaTiekuang(200'000'000, 19), std::numeric_limits<int>::max());
}

TEST_F(EquipmentTest, StrengtheningStaysInBoundsAndTheTopIsNeverLost) {
    const struct {
        int from, by, to;
        std::string tag;
    } cases[] = {{0, -1, 0, ""},
                 {5, -1, 4, "<color=#A98D77> + 4</color>"},
                 {11, 1, 12, "<color=#6420AA> + 12</color>"},
                 {19, 5, 20, "<color=#FF9843> + 20</color>"},
                 {20, -1, 20, "<color=#FF9843> + 20</color>"}};
    for (const auto& c : cases) {
        const int equipId = Piece({.itemId = 10001, .qianghuaLevel = c.from});
        // The level is kept within 0 and 20, so 19 + 5 gives 20. A loss at 20 is ignored, although
        // 5 − 1 does give 4.
        Items().Qianghua(equipId, c.by);
        EXPECT_EQ(Items().GetEquipItem(equipId)->qianghuaLevel, c.to);
        EXPECT_EQ(Items().QianghuaText(*Items().GetEquipItem(equipId)), c.tag);
    }
}

TEST_F(EquipmentTest, AFixedPassiveGrowsWithStrengthening) {
    const struct {
        int type, value, level, expectedValue, expectedCount;
    } cases[] = {{5, 100, 1, 110, 0}, {5, 100, 10, 200, 0}, {5, 100, 11, 209, 0}, {5, 100, 25, 300, 0},
                 {84, 10, 20, 20, 0}, {86, 10, 20, 20, 0},  {79, 30, 20, 15, 6},  {79, 1, 20, 1, 6},
                 {87, 30, 20, 30, 6}, {19, 10, 5, 10, 3},   {110, 10, 10, 20, 0}};
    for (const auto& c : cases) {
        // Each level adds about a tenth and levels above 20 count as 20, so 25 gives 300.
        // Projectile kinds gain one projectile for every five levels instead: 2 + 20 / 5 = 6. Type
        // 79 pays for them with half its value, but never drops below 1.
        const Passive grown = Items().CreateQianghuaPassive(
            {PassiveType{c.type}, 0, c.value, 0, {}, BallisticData{50, 2, 80, 1}}, c.level);
        EXPECT_EQ(grown.value, c.expectedValue) << &c - cases;
        // An expected count of 0 stands for no ballistic data at all: kinds that shoot nothing
        // lose what the input carried.
        EXPECT_EQ(grown.ballistic,
                  c.expectedCount ? std::optional(BallisticData{100, c.expectedCount, 80, 1}) : std::nullopt)
            << &c - cases;
    }
}

TEST_F(EquipmentTest, SocketsArePunchedUpToFiveAndTakeGems) {
    const int equipId = Piece({10003});
    // Index −1 asks for the first empty socket. A piece without sockets has none, so nothing is
    // set.
    EXPECT_FALSE(Items().Xiangqian(equipId, 20020, -1));
    for (int i = 0; i < 7; ++i) Items().Dakong(equipId);
    const auto& slots = Items().GetEquipItem(equipId)->slotDatas;
    ASSERT_EQ(slots.size(), 5u);

    const auto first = Items().Xiangqian(equipId, 20090, 0);
    // Socket 0 is taken by now, so −1 picks socket 1.
    const auto second = Items().Xiangqian(equipId, 20025, -1);
    EXPECT_EQ(first, (Passive{PassiveType::命中, 0, 1}));
    EXPECT_THAT(slots, ElementsAre(SlotData{20090, first}, SlotData{20025, second}, FieldsAre(0, _), _, _));
    // The piece has no lines of its own, so all its health comes from the gem, within the 200 to
    // 250 of the highest quality.
    EXPECT_THAT(Items().EquipToRoleBaseAttr(equipId).hp, testing::AllOf(testing::Ge(200), testing::Le(250)));
    // Five sockets end at index 4. An index past them is an error, unlike the −1 that finds no
    // room.
    EXPECT_THAT([&] { Items().Xiangqian(equipId, 20020, 5); }, Fails("no socket 5"));

    for (const auto& [itemId, preview] : {std::pair{20090, "增加命中 1%"},
                                          {20020, "增加血量 50 ~ 100"},
                                          {20045, "增加防御力  或 3% ~ 5%"},
                                          {20115, "增加随机属性"},
                                          {20000, "当前物品选择错误"}})
        EXPECT_EQ(Items().BaoshiTypeToPassiveRangeText(itemId, Items().GetItemLevel(itemId)), preview);
}

TEST_F(EquipmentTest, CombiningGoesOnWithItsResultsUntilSomethingStopsIt) {
    const Combination cases[] = {
        {{{20020, 宝石, 0, 8}}, 100, {2, 2}, 80, "toast: 宝石合成成功"},
        {{{20020, 宝石, 0, 4}, {20000, 打孔, 0, 1}, {20010, 强化, 0, 4}}, 100, {0, 0, 1}, 60, "toast: 宝石合成成功"},
        {{{20020, 宝石, 0, 6}}, 12, {3, 1}, 2, "dialog: 魂石数量不足"},
        {{{20020, 宝石, 0, 2'000'000'000}}, 10, {1'999'999'997, 1}, 0, "dialog: 魂石数量不足"},
        {{{20020, 宝石, 0, 9, true}, {20025, 宝石, 0, 9}}, 100, {9, 0, 0, 0, 0, 9}, 100, "dialog: 没有可合成的宝石"},
    };
    for (const auto& c : cases) {
        Game().items = c.held;
        Game().hunshi = c.hunshi;
        // Three stones and 10 soul stones make one stone of the next quality, and results are
        // combined again. In the second case nine stones of mixed kinds make three and those make
        // one: four steps, 100 − 40 = 60. Locked stones and those of the highest quality stay out.
        Items().HechengBaoshiAll(true);
        EXPECT_EQ(HeldByLevel(), c.left) << &c - cases;
        EXPECT_EQ(Game().hunshi, c.hunshiLeft);
        EXPECT_THAT(heard.Take(), ElementsAre(c.message));
    }

    Game().AddItem(20000, 3);
    FillInventory();
    // The flag decides whether the player is told. Of these two refused calls only the second
    // leaves a message.
    Items().HechengBaoshiAll(false);
    Items().HechengBaoshiAll(true);
    EXPECT_THAT(heard.Take(), ElementsAre("dialog: 仓库已满,无法继续合成宝石"));
    EXPECT_EQ(Game().ItemCount(20000), 3);
}

TEST_F(EquipmentTest, CombiningOnceTakesTheFirstThreeOfTheLowestQualityThatHasThree) {
    const Combination cases[] = {
        // Two gems and a socket stone go together, in the inventory's order; the higher quality waits.
        {{{20020, 宝石, 0, 2}, {20010, 强化, 0, 1, true}, {20000, 打孔, 0, 2}, {20021, 宝石, 0, 3}},
         10,
         {2, 4},
         0,
         "toast: 合成出 高级 的 "},
        {{{20020, 宝石, 0, 3, true}}, 100, {3}, 100, "dialog: 没有可以合成的宝石"},
        {{{20025, 宝石, 0, 9}}, 100, {0, 0, 0, 0, 0, 9}, 100, "dialog: 没有可以合成的宝石"},
        {{{20020, 宝石, 0, 3}}, 9, {3}, 9, "dialog: 魂石数量不足"},
        {{}, 9, {}, 9, "dialog: 魂石数量不足"},
    };
    for (const auto& c : cases) {
        Game().items = c.held;
        Game().hunshi = c.hunshi;
        // In the first case two gems and one socket stone are taken. The locked stone and the
        // other socket stone make up the 2 left, and the result joins the three above as the
        // fourth. The last case shows that soul stones are checked before stones are looked for.
        const std::optional<int> made = Items().HechengBaoshiOne();
        EXPECT_EQ(HeldByLevel(), c.left) << &c - cases;
        EXPECT_EQ(Game().hunshi, c.hunshiLeft) << &c - cases;
        const std::vector<std::string> said = heard.Take();
        ASSERT_EQ(said.size(), 1u);
        // The result is random, so the table can hold only the start of the message. The name is
        // checked below against the returned id.
        EXPECT_THAT(said[0], testing::StartsWith(c.message)) << &c - cases;
        if (made) {
            EXPECT_EQ(said[0], fmt::format("toast: 合成出 高级 的 {}", Items().ItemName(*made)));
        }
    }

    // The three would empty their entry, and the result might stack, but a full inventory refuses all the same.
    Game().items.clear();
    Game().AddItem(20000, 3);
    FillInventory();
    Game().hunshi = 10;
    EXPECT_EQ(Items().HechengBaoshiOne(), std::nullopt);
    EXPECT_THAT(heard.Take(), ElementsAre("dialog: 仓库已满，无法合成宝石"));
    EXPECT_EQ(Game().ItemCount(20000), 3);
    EXPECT_EQ(Game().hunshi, 10);
}

}  // namespace
}  // namespace kelvarin
