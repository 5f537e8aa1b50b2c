/*
 * Pins down the small value helpers at their edges: number conversion and parsing, colour codes,
 * UTF-8 and the random generator. Most tests run a table of inputs through one function and name
 * the failing input in the message. The random tests seed the shared generator first, so their
 * results don't depend on what ran before.
 */
#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"

namespace kelvarin {
namespace {

TEST(ToInt, CutsTowardZeroAndSaturates) {
    using Limits = std::numeric_limits<int>;
    // 2147483520 is the largest float below 2^31 and still fits an int. The next one, 2^31 itself,
    // is one past the maximum and has to saturate.
    const struct {
        float value;
        int expected;
    } cases[] = {
        {2.9f, 2},
        {-2.9f, -2},
        {2147483520.0f, 2147483520},
        {2147483648.0f, Limits::max()},
        {-3e9f, Limits::min()},
        {INFINITY, Limits::max()},
        {NAN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ToInt(c.value), c.expected) << c.value;
}

TEST(ParseNumber, TakesOneWholeNumberAndNothingElse) {
    // Space around the number is let through, including the \r that a line with Windows endings
    // leaves behind.
    EXPECT_EQ(ParseNumber<int>(" +12\r"), 12);
    EXPECT_EQ(ParseNumber<int>("-7"), -7);
    EXPECT_EQ(ParseNumber<float>("1.5"), 1.5f);
    for (const char* text : {"", "+", "+-1", "1 2", "1.5", "12a", "0x10", "2147483648"})
        EXPECT_FALSE(ParseNumber<int>(text)) << text;
    for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseNumber<float>(text)) << text;
}

TEST(Color, ReadsCodesAndNamesInAnyCase) {
    EXPECT_EQ(Color::Parse("#a98D77"), Color::Rgb(169, 141, 119));
    // Short codes double their digits: F80 is FF, 88, 00. In the next one the last pair is alpha,
    // 0x33 / 255 = 0.2.
    EXPECT_EQ(Color::Parse("#F80"), Color::Rgb(255, 136, 0));
    EXPECT_EQ(Color::Parse("#00FF0033"), (Color{0, 1, 0, 0.2f}));
    EXPECT_EQ(Color::Parse("rED"), Color::Rgb(255, 0, 0));
    for (const char* text : {"", "#", "#12345", "#GG0000", "#-12345", "#123456789", "FF0000", "reddish"})
        EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(Utf8, KeepsCharactersOfEveryLength) {
    // One character each of one, two, three and four bytes.
    EXPECT_EQ(Utf8::Decode("aé勇😀"), U"aé勇😀");
    EXPECT_EQ(Utf8::Encode(U"aé勇😀"), "aé勇😀");
}

TEST(Utf8, ReplacesEachBadByteAndFindsTheNextCharacter) {
    const struct {
        std::string_view bytes;
        std::u32string_view expected;
    } cases[] = {
        {"\x80z", U"\uFFFDz"},                              // no start
        {"\xE5\x8B", U"\uFFFD\uFFFD"},                      // cut off
        {"\xE5z勇", U"\uFFFDz勇"},                          // interrupted
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // longer than it need be
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past the last character
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8::Decode(c.bytes), c.expected);
}

// The generator's first three numbers for this seed are 0.8147, 0.1355 and 0.9058 of its range.
TEST(Random, ASeedGivesTheSameRunOnEveryMachine) {
    Random::Seed(5489);
    // The fraction is scaled by the 1000 possible values and cut: 0.8147 gives 814.
    for (const int expected : {814, 135, 905}) EXPECT_EQ(Random::Int(0, 999), expected);
}

TEST(Random, ReachesBothBoundsInEitherOrderAndNothingBeyond) {
    Random::Seed(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Random::Int(1, -1));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));

    std::set<bool> signs;
    // This range holds 2^32 values, more than 32 bits can count, so a width computed in int would
    // overflow.
    for (int i = 0; i < 50; ++i) signs.insert(Random::Int(INT32_MIN, INT32_MAX) < 0);
    EXPECT_EQ(signs.size(), 2u);
}

}  // namespace
}  // namespace kelvarin
