/*
 * Checks calendar dates, spans, cultures, identifiers and noise by comparing them with values
 * worked out by hand. The date and noise cases run as plain tests, while the identifier case runs
 * on the engine's fixture. No case leaves state for another.
 */
#include "engine/system/date_time.h"

#include <limits>

#include "engine/core/noise.h"
#include "engine/system/guid.h"
#include "engine/text/format.h"
#include "support/engine_test.h"

namespace {

TEST(DateTime, ConvertsBetweenItsForms) {
    // Days count from 30 December 1899 and the time is their fraction, so 18:00 on day 45351 gives
    // 45351.75.
    const DateTime leapDay(2024, 2, 29, 18, 0, 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_EQ(leapDay.ToOleDays(), 45351.75);
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    EXPECT_EQ(leapDay.AddHours(6), DateTime(2024, 3, 1));
    EXPECT_EQ((leapDay - DateTime(2024, 3, 2, 0, 0, 5)).ToString(), "-1.06:00:05");
    // The second date lies before day zero. There the fraction still counts forward from midnight:
    // -1.25 is one day back, then a quarter day on, which is 06:00 on 29 December.
    for (const DateTime time : {DateTime(2026, 1, 5, 10, 0, 1), DateTime(1899, 12, 29, 6, 0, 0)}) {
        EXPECT_EQ(DateTime::FromOleDays(time.ToOleDays()), time);
    }
    EXPECT_EQ(DateTime::FromOleDays(-1.25), DateTime(1899, 12, 29, 6, 0, 0));
}

TEST(DateTime, ClampsAbsurdValues) {
    EXPECT_EQ(DateTime::FromOleDays(1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromOleDays(-INFINITY), DateTime());
    // Not-a-number counts as zero days, not as either end of the range.
    EXPECT_EQ(DateTime::FromOleDays(NAN), DateTime(1899, 12, 30));
    EXPECT_EQ(DateTime(std::numeric_limits<int64_t>::max()).AddDays(1e18).ToString("yyyy-MM-dd"), "9999-12-31");
    EXPECT_EQ(DateTime(-5).ToString("yyyy-MM-dd"), "0001-01-01");
}

TEST(DateTime, WritesPicturesAndCultures) {
    const DateTime time = DateTime(2026, 1, 5, 15, 4, 9).AddSeconds(0.07);
    EXPECT_EQ(Format("{0:MM/dd/yyyy HH:mm:ss}", time), "01/05/2026 15:04:09");
    EXPECT_EQ(time.ToString("ddd 'the' d_hh_fff_tt"), "Mon the 5_03_070_PM");
    EXPECT_TRUE(time.ToString("f", "pt-BR").starts_with("segunda-feira, 5 de janeiro de 2026"));
    EXPECT_EQ(time.ToString("d", "de-DE"), "5.1.2026");
    for (const char* culture : {"", "xx-YY", "not a culture"})
        EXPECT_EQ(time.ToString("g", culture), "1/5/2026, 3:04 PM");
}

using GuidTest = EngineTest;

TEST_F(GuidTest, KeepsTheStandardForms) {
    const Guid guid = Guid::Parse("00112233-4455-6677-8899-AABBCCDDEEFF").value();
    // The first three groups are stored lowest byte first, so 00112233 becomes 33 22 11 00; the
    // last eight bytes keep their written order.
    EXPECT_EQ(guid.Bytes(), (Guid::ByteArray{0x33, 0x22, 0x11, 0, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xAA, 0xBB, 0xCC,
                                             0xDD, 0xEE, 0xFF}));
    EXPECT_EQ(Guid(guid.Bytes()).ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(Guid::Parse(guid.ToString("N")), guid);
    EXPECT_FALSE(Guid::Parse("0011223g445566778899aabbccddeeff"));
    EXPECT_NE(Guid::NewGuid(), Guid::NewGuid());
}

TEST(Noise, IsSmoothAndVariesAlongAnAxis) {
    float low = 1;
    float high = 0;
    for (float x = -20; x < 20; x += 0.01f) {
        const float value = PerlinNoise(x, 0);
        // Without the range check after the loop, a constant would pass this one.
        ASSERT_NEAR(value, PerlinNoise(x + 0.01f, 0), 0.03f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_TRUE(low >= 0 && low < 0.3f && high > 0.7f && high <= 1);
}

}  // namespace
