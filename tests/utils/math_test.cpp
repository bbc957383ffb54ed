/*
 * Checks integer and mask arithmetic, random draws and colour conversion against worked values.
 * Draws are judged by the set or the frequency of their results, and colours by exact conversions
 * there and back.
 */
#include <climits>
#include <set>

#include "engine/core/random.h"
#include "support/engine_test.h"
#include "utils/math/color_extention.h"
#include "utils/math/mask_extensions.h"
#include "utils/math/qev_math.h"
#include "utils/math/random_range.h"
#include "utils/math/scrambled.h"
#include "utils/math/weighted.h"

namespace {

using namespace ColorExtention;

TEST(QevMath, LogarithmsAndSizes) {
    using namespace Qev::Math;
    // Base10 gives the largest power of ten strictly below the value, but at least 1: 16 gives 10,
    // while 100 also gives 10 and not 100. Zero is treated like 1 throughout.
    const struct {
        int value, log2, bits, base10;
    } cases[] = {{0, 0, 1, 1},     {1, 0, 1, 1},     {10, 3, 4, 1},        {16, 4, 5, 10},
                 {100, 6, 7, 10}, {256, 8, 9, 100}, {1024, 10, 11, 1000}, {INT_MAX, 30, 31, 1'000'000'000}};
    for (const auto& each : cases) {
        EXPECT_EQ(Log2(each.value), each.log2);
        EXPECT_EQ(GetBitsCount(each.value), each.bits);
        EXPECT_EQ(Base10(each.value), each.base10);
    }
    EXPECT_EQ(GetBytesCount(0), 0);
    // The argument is a number of bits, rounded up to whole bytes.
    EXPECT_EQ(GetBytesCount(8), 1);
    EXPECT_EQ(GetBytesCount(9), 2);
    EXPECT_THROW(Log10(-1), std::out_of_range);
    EXPECT_THROW(Pow10(10), std::out_of_range);
    EXPECT_EQ(SafeDivision(1, -0.f, 5), 5);
    // The ID wraps at 32, so 34 means bit 2, which is set in 5 (binary 101).
    EXPECT_TRUE(MaskExtensions::AsMaskContainsID(5, 34));
    // Sharing bit 0 is not enough.
    EXPECT_FALSE(MaskExtensions::AsMaskContains(5, 3));
}

using Draws = EngineTest;

// With three equally likely values, 300 draws miss one with a chance of about (2/3)^300, so a gap
// in the set means a wrong range.
template <class Draw>
std::set<int> Seen(Draw draw) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(draw());
    return seen;
}

TEST_F(Draws, CoverExactlyTheirRange) {
    EXPECT_EQ(Seen([] { return QevRandom::Id(5, std::array{1, 3}); }), (std::set{0, 2, 4}));
    EXPECT_EQ(Seen([] { return QevRandom::Interval(-1, 2); }), (std::set{-1, 0, 1}));
    EXPECT_EQ(Seen([] { return QevRandom::Exponential(3, 2); }), (std::set{0, 1, 2}));
    EXPECT_EQ(Seen([] { return RandomIntRange().Random(); }), std::set{0});
    EXPECT_EQ(Seen([] { return FloorToInt(RandomFloatRange(2, 3.9f).Random()); }), (std::set{2, 3}));

    const auto order = [] {
        const auto digits = QevEngineExtensions::Scrambled(std::array{1, 1, 2});
        return digits.at(0) * 100 + digits.at(1) * 10 + digits.at(2);
    };
    EXPECT_EQ(Seen(order), (std::set{112, 121, 211}));
}

TEST_F(Draws, ReseedTheGeneratorAfterDrawing) {
    Random::InitState(1);
    const float first = Random::Value();
    const float second = Random::Value();
    Random::InitState(1);
    EXPECT_EQ(QevRandom::Value(), first);
    // Drawing through QevRandom reseeds the generator, so the sequence started by InitState does
    // not go on to its second value.
    EXPECT_NE(Random::Value(), second);
}

TEST_F(Draws, FollowTheWeights) {
    using Entry = Weighted<std::string>;
    const std::vector<Entry> list = {Entry("A"), Entry("never", 0), Entry("B", 3)};
    std::map<std::string, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[Entry::Random(list)];
    EXPECT_EQ(counts.size(), 2u);
    // The weights are 1, 0 and 3, so B is expected in 3/4 of 4000 draws. The standard deviation is
    // about 27, which puts 120 beyond four of them.
    EXPECT_NEAR(counts["B"], 3000, 120);
    EXPECT_EQ(Entry::ToString(list), "{[A,25%], [never,0%], [B,75%]}");

    // A roll just above the total of 3 must fall back to the last entry with a weight, not to the
    // zero at the end.
    EXPECT_EQ(IndexOfRoll(std::array{1.f, 2.f, 0.f}, 3.0001f), 1) << "a rounding remainder";
    const std::vector<WeightedColor> none;
    EXPECT_EQ(WeightedColor::RandomID(none), -1);
    EXPECT_EQ(WeightedColor::Random(none), Color::White);
    EXPECT_EQ(Weighted<Color>::Random(none), Color::Clear);
    EXPECT_FALSE(WeightedSceneObject::Random(std::vector<WeightedSceneObject>()));
}

TEST(Colors, GoToAndFromHex) {
    // Channels are cut off, not rounded: 0.5 * 255 = 127.5 becomes 7F.
    EXPECT_EQ(ToHex({1, 0.5f, 0, 1}), "FF7F00FF");
    EXPECT_EQ(ToHex(Color::Clear, true), "#00000000");
    EXPECT_EQ(FromHex("##ff8000"), FromInt(255, 128, 0));
    // A single alpha digit is ignored, and the colour stays opaque.
    EXPECT_EQ(FromHex("FF80008"), FromInt(255, 128, 0));
    EXPECT_EQ(FromHex("FF800080").a, 128 / 255.f);
    EXPECT_THROW(FromHex("#FFF"), std::out_of_range);
    EXPECT_THROW(FromHex("FFFFFG"), std::invalid_argument);
}

TEST(Colors, TurnTheirHue) {
    const Color wheel[] = {{1, 0.5f, 0}, {0.5f, 1, 0}, {0, 1, 0.5f}, {0, 0.5f, 1}, {0.5f, 0, 1}, {1, 0, 0.5f}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ToHSV(wheel[i]).hue, 30 + 60 * i);
        // Turning by -420 degrees equals -60, one step back on the wheel: hue 30 wraps round to
        // 330.
        EXPECT_EQ(ToHSV(wheel[i]).Rotate(-420).RGB(), wheel[(i + 5) % 6]);
    }
    EXPECT_EQ(ToHSV(Color::Grey).Invert().RGB(), Color::Grey);
    EXPECT_EQ(ToHSV(Color::Black).saturation, 0);
}

}  // namespace
