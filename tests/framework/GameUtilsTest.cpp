/*
 * Pins down the game's helper functions mostly through tables of inputs and expected results:
 * chance, clock, number and text formatting, parsing, geometry, control codes, CSV rows and
 * quality colours. Tests that need the engine, such as its clock, assets or colliders, use the
 * fixture under the name GameUtilsTest. The plain functions are tested without it under another
 * suite name, since GoogleTest does not allow both kinds in one suite.
 */
#include <cstdlib>
#include <set>

#include "engine/world/Physics.h"
#include "framework/ColorManager.h"
#include "framework/utils/Control.h"
#include "framework/utils/Csv.h"
#include "framework/utils/GameUtils.h"
#include "support/EngineTest.h"
#include "support/TimeZone.h"

namespace kelvarin {
namespace {

using namespace GameUtils;
using GameUtilsTest = EngineTest;

TEST_F(GameUtilsTest, ARateIsAChanceInPercent) {
    // Rates outside 0 to 100 act like the nearest end. For 1 and 99 the band is three standard
    // deviations wide on either side, as sqrt(10000 * 0.01 * 0.99) is about 10.
    const struct {
        int rate, least, most;
    } cases[] = {
        {-5, 0, 0}, {0, 0, 0}, {1, 70, 130}, {99, 9870, 9930}, {100, 10000, 10000}, {150, 10000, 10000},
    };
    for (const auto& c : cases) {
        int hits = 0;
        for (int i = 0; i < 10000; ++i) hits += IsInRate(c.rate);
        EXPECT_THAT(hits, testing::AllOf(testing::Ge(c.least), testing::Le(c.most))) << c.rate;
    }
}

TEST_F(GameUtilsTest, RandomRangesIncludeBothEnds) {
    // Float ranges are drawn in steps of a tenth, so a set of 200 draws holds exactly three
    // values, in rising order.
    std::set<float> tenths;
    for (int i = 0; i < 200; ++i) tenths.insert(Range(0.5f, 0.7f));
    EXPECT_THAT(tenths, ElementsAre(0.5f, 0.6f, 0.7f));
    EXPECT_EQ(Range(3, 3), 3);
    EXPECT_THAT(GetMultipleNumber(4, 4), testing::UnorderedElementsAre(0, 1, 2, 3));
    // Five different numbers below four do not exist, so the call fails rather than searching for
    // them.
    EXPECT_THAT([] { GetMultipleNumber(5, 4); }, Fails("no 5 different numbers"));
}

TEST_F(GameUtilsTest, TheGameClockIsTheDevicesWallClockAndDatesAreInUtc8) {
    // Zone names follow POSIX, where the sign is reversed: CST-8 is eight hours ahead of UTC. The
    // game's time is shifted so that reading it as UTC+8 gives the device's wall clock, hence 13
    // hours less for EST5. Date and YmdString take a given time and do not depend on the zone.
    const struct {
        const char* zone;
        int hoursAhead;
        std::string_view wallClock;
    } cases[] = {
        {"CST-8", 0, "2026年01月01日 12:00"},
        {"UTC0", -8, "2026年01月01日 04:00"},
        {"EST5", -13, "2025年12月31日 23:00"},
    };
    for (const auto& c : cases) {
        const TimeZone local(c.zone);
        EXPECT_EQ(GameUtils::Time(), unixTime + std::int64_t{c.hoursAhead} * 3600) << c.zone;
        EXPECT_EQ(ClockDate() + " " + ClockTime(), c.wallClock);
        EXPECT_EQ(Date(1767283199), "2026/01/01 23:59:59");
        EXPECT_EQ(YmdString(1767283200), "2026/01/02");
    }
}

TEST(GameUtils, DurationsReadAsAPlayerExpects) {
    // Fractions are dropped and negative times count as zero. The duration leaves out parts that
    // are zero, while the countdown never turns minutes into hours: 3700 = 61 * 60 + 40.
    const struct {
        float seconds;
        std::string_view duration, countdown;
    } cases[] = {
        {-61, "", "00 : 00"},
        {0.9f, "", "00 : 00"},
        {65, "1分钟5秒", "01 : 05"},
        {600, "10分钟", "10 : 00"},
        {3700, "1小时1分钟40秒", "61 : 40"},
        {86399, "23小时59分钟59秒", "1439 : 59"},
        {86400, "1天", "1440 : 00"},
        {90061, "1天1小时1分钟1秒", "1501 : 01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeFormat(c.seconds), c.duration);
        EXPECT_EQ(TimeCountdown(c.seconds), c.countdown);
    }
}

TEST(GameUtils, LargeNumbersAreCutToTenthsOfTenThousand) {
    // Digits are cut and not rounded, so 999999 stays below 100w, and a tenth of zero is left out,
    // as in 1w for 10999. Negative numbers are written in full.
    const std::pair<int, std::string_view> cases[] = {
        {9999, "9999"},          {10000, "1w"},           {10999, "1w"},
        {12345, "1.2w"},         {999999, "99.9w"},       {-20000, "-20000"},
        {123456789, "12345.6w"}, {999999999, "99999.9w"}, {2147483647, "214748.3w"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(FormatValue(value), expected);
}

TEST(GameUtils, AHalfIsRoundedUpAsItIsWritten) {
    // Rounding works on the decimal text with seven significant digits, not on the stored binary
    // value: 1.005f is stored slightly below 1.005 and still gives 1.01. That is also why
    // 123456792 comes out as 123456800. Halves go away from zero, and a result of zero loses its
    // minus sign.
    const struct {
        float value;
        int decimals;
        std::string_view expected;
    } cases[] = {{2.25f, 1, "2.3"},
                 {0.35f, 1, "0.4"},
                 {1.005f, 2, "1.01"},
                 {2.249f, 1, "2.2"},
                 {9.96f, 1, "10.0"},
                 {3, 1, "3.0"},
                 {0, 2, "0.00"},
                 {-2.25f, 1, "-2.3"},
                 {-0.01f, 1, "0.0"},
                 {2.5f, 0, "3"},
                 {123456792.0f, 1, "123456800.0"}};
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected);
}

TEST(GameUtils, AChineseCharacterCountsTwiceAndIsNeverCutInHalf) {
    // Two letters, two characters counted twice and a full-width comma that counts once: 2 + 4 + 1
    // = 7.
    EXPECT_EQ(StringLength("Lv勇者，"), 7);
    // A character is kept whole if the limit is not yet reached where it begins, so the result may
    // be one over: at limit 2, a takes 1 and the next character brings it to 3.
    const std::pair<int, std::string_view> cases[] = {{0, ""},    {1, "a"},     {2, "a勇"},
                                                      {3, "a勇"}, {4, "a勇者"}, {9, "a勇者b"}};
    for (const auto& [length, expected] : cases) EXPECT_EQ(Truncation("a勇者b", length), expected) << length;
}

TEST(GameUtils, AListOfNumbersIsSplitAtHashes) {
    // Blanks before a number and a carriage return at the end of a line are accepted, but an empty
    // part between two hashes is an error.
    EXPECT_THAT(StringArrayToList("1#-2# 3\r"), ElementsAre(1, -2, 3));
    EXPECT_THAT(StringArrayToList(""), IsEmpty());
    EXPECT_THAT([] { StringArrayToList("1##2"); }, Fails("expected a whole number"));
}

TEST(GameUtils, GeometryIncludesItsEdges) {
    // Angles run counterclockwise from the positive x axis, from 0 up to 360. Two equal points
    // have no direction and give 180.
    const std::pair<Vec2, float> angles[] = {{{2, 0}, 0},    {{1, 1}, 45},   {{0, 3}, 90}, {{-1, 0}, 180},
                                             {{0, -1}, 270}, {{1, -1}, 315}, {{0, 0}, 180}};
    for (const auto& [way, degrees] : angles) EXPECT_NEAR(VectorRotationAngle({5, 5}, way + 5.0f), degrees, 0.001);
    EXPECT_TRUE(InRange({1, 1}, {4, 5}, 5));
    EXPECT_FALSE(InRange({1, 1}, {4, 5}, 4.99f));
    EXPECT_THAT(Bezier(0.5f, {0, 0}, {2, 4}, {4, 0}), IsNear(2, 2));
    // A parameter beyond 1 is clamped, so the curve stays at its end point.
    EXPECT_THAT(Bezier(7, {0, 0}, {2, 4}, {4, 0}), IsNear(4, 0));
}

TEST_F(GameUtilsTest, ACircleFindsTheCollidersOfOneCamp) {
    Node& field = Make(R"(<Node><BoxCollider name="Near" x="1.4" physicsLayer="Enemy"/>
        <BoxCollider x="1.4" y="1.4" physicsLayer="Enemy"/><BoxCollider physicsLayer="Actor"/></Node>)");
    // Near begins at x 0.9, inside the radius of 1. The second enemy's closest corner, (0.9, 0.9),
    // is about 1.27 away, and the third box is on the other camp's layer. The free place in the
    // result is filled with null.
    EXPECT_THAT(ColliderInCircleAll({0, 0}, 1, 2, 1), ElementsAre(&field.Get<BoxCollider>("Near"), nullptr));
}

TEST(GameUtils, AControlCodeHoldsCityKindAndId) {
    std::vector<int> codes{1};
    LoadControls(codes, {.cityObject = 3, .buildItemObjects = {7}, .itemObjects = {12}, .challengeObjects = {9999}});
    // A code is city * 100000 + kind * 10000 + id, so 369999 is city 3, kind 6, id 9999, the
    // largest id that fits. The codes are added behind what the list already holds.
    EXPECT_THAT(codes, ElementsAre(1, 300007, 350012, 369999));
    EXPECT_EQ(ControlDecode(369999), (Control{3, ControlType::挑战, 9999}));
}

TEST_F(GameUtilsTest, ATablesRowsKeepEveryByteAndTheirLineNumbers) {
    WriteAsset("Datas/Csv/Sample.csv", "id,name\n1,a\r\n\r\nalone\n\n2, \"b,\"\n,");
    const auto row = [](int line, const std::vector<std::string>& fields) { return testing::FieldsAre(line, fields); };
    // The heading and lines without a comma give no row, but they still count towards the line
    // numbers. Quotes have no special meaning, so the comma inside them splits the field, and
    // blanks and carriage returns are kept.
    EXPECT_THAT(LoadCsv("Sample"), ElementsAre(row(2, {"1", "a\r"}), row(6, {"2", " \"b", "\""}), row(7, {"", ""})));
    EXPECT_THAT([] { LoadCsv("Nothing"); }, Fails("Datas/Csv/Nothing.csv is missing"));
}

TEST(ColorManager, AValueThatIsNoQualityHasNoColour) {
    ColorManager::Init();
    EXPECT_EQ(ColorManager::ItemLevelColor(ItemLevel{5}), "#FF9843");
    EXPECT_EQ(ColorManager::ItemLeveColor(ItemLevel{5}), Color::Rgb(255, 152, 67));
    // One step outside the valid levels on either side gives the fallbacks, an empty string and
    // white.
    for (const ItemLevel level : {ItemLevel{-1}, ItemLevel{6}}) {
        EXPECT_EQ(ColorManager::ItemLevelColor(level), "");
        EXPECT_EQ(ColorManager::ItemLeveColor(level), Color::white);
    }
}

}  // namespace
}  // namespace kelvarin
