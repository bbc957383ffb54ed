/*
 * Checks the text functions against fixed inputs and outputs: placeholder formatting, number
 * formats, parsing, UTF-8 handling, capitals by language and numbers by culture. They are called
 * directly, with no engine fixture or frames. The one state that is shared is the culture of
 * LocalNumbers, which the last test changes and sets to "en" at its end.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/math.h"
#include "engine/text/casing.h"
#include "engine/text/format.h"
#include "engine/text/local_numbers.h"
#include "engine/text/utf8.h"

namespace {

NAMED_ENUM(EFruit, Apple, Pear);

TEST(Format, FillsPlaceholders) {
    // Placeholders may repeat and come in any order, and an argument that none of them names is
    // ignored.
    EXPECT_EQ(Format("{1}{0}{1}", "a", std::string("b"), "surplus"), "bab");
    // Doubled braces stand for one: "{{", "{0}" and "}}" give "{", "7" and "}".
    EXPECT_EQ(Format("{{{0}}} {{}}", 7), "{7} {}");
    // Width counts letters and not bytes: "né" takes three bytes but still gets two spaces to
    // reach four. A negative width aligns to the left.
    EXPECT_EQ(Format("[{0,4}|{0,-4}|{1,5:F1}]", "né", 2.25f), "[  né|né  |  2.3]");
    EXPECT_EQ(Format("{0} {1} {1:D} {2}", true, EFruit::Pear, Vec2(1, -2.5f)), "True Pear 1 (1.00, -2.50)");
    // Malformed patterns throw instead of printing something odd, and so does a width that would
    // pad to millions of spaces.
    for (const char* pattern : {"{1}", "{0", "0}", "{}", "{-1}", "{x}", "{0,y}", "{0,99999999}"}) {
        EXPECT_THROW(Format(pattern, 1), std::invalid_argument) << pattern;
    }
}

TEST(Format, WritesFloats) {
    // Without a format a float shows at most seven significant digits. Rounding starts from that
    // decimal text: 2.675f is stored slightly below 2.675 and still gives "2.68". Halves go away
    // from zero, and a result that rounds to zero loses its minus.
    const struct {
        float value;
        const char* format;
        const char* text;
    } cases[] = {
        {0.15f * 100, "", "15"},
        {1.f / 3, "", "0.3333333"},
        {-0.f, "", "0"},
        {1e7f, "", "1E+07"},
        {0.0001f, "", "0.0001"},
        {1.5e-5f, "", "1.5E-05"},
        {4.5f, "00", "05"},
        {99.96f, "0.#", "100"},
        {2.675f, "F2", "2.68"},
        {-0.004f, "F2", "0.00"},
        {0.5f, "F0", "1"},
        {0.05f, "F0", "0"},
        {1234.5f, "N1", "1,234.5"},
        {0.256f, "0.0%", "25.6%"},
        {1.5f, "x0.##", "x1.5"},
        {0, "00", "00"},
        {0.5f, "P0", "50%"},
        {NAN, "F2", "NaN"},
        {-INFINITY, "", "-Infinity"},
    };
    for (const auto& [value, format, text] : cases) EXPECT_EQ(ToText(value, format), text);
}

TEST(Format, WritesWholeNumbersExactly) {
    // The magnitude of this value does not fit in int64_t, so simply negating it would overflow.
    EXPECT_EQ(ToText(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    // D3 counts digits without the sign, so -7 becomes "-007"; 171 is 10 * 16 + 11, hence "AB".
    EXPECT_EQ(Format("{0} {1} {2:D3} {3:X4} {4:#,0}", 0, 1200, -7, 171, 1234567), "0 1200 -007 00AB 1,234,567");
}

TEST(Format, ParsesOnlyWholeTexts) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150);
    // Trailing characters, a second sign and a number beyond the range of int are refused, not cut
    // short or wrapped.
    for (const char* text : {"", "1x", "1.5", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(Utf8, ChangesCaseInEveryScriptAndBearsBadBytes) {
    // Letters map one to one here, so "ß" stays, and a byte that is not UTF-8 passes through
    // unchanged.
    EXPECT_EQ(ToUpper("ação_i_ß_я\xFF"), "AÇÃO_I_ß_Я\xFF");
    EXPECT_EQ(ToLower("İI"), "ii");
    // These are the first two bytes of a letter that takes three.
    EXPECT_FALSE(IsValidUtf8("\xE3\x81"));
    EXPECT_EQ(ToValidUtf8("a\xC0z"), "a\uFFFDz");
}

TEST(Utf8, SplitsTrimsAndReplaces) {
    using Parts = std::vector<std::string>;
    // A separator at the end or next to another yields an empty part; SkipEmpty below drops those.
    EXPECT_EQ(Split("a&<&<b&<", "&<"), (Parts{"a", "", "b", ""}));
    EXPECT_EQ(Split(",a,,b", ',', ESplit::SkipEmpty), (Parts{"a", "b"}));
    EXPECT_EQ(Trim("\u3000 a b\n"), "a b");
    // Replaced text is not searched again, or this would never end. An empty search text changes
    // nothing.
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

}  // namespace

TEST(Casing, CapitalsFollowTheLanguage) {
    // Turkish keeps dotted and dotless i apart, where English turns both into "I". Here "ß" grows
    // to "SS", and an unknown language falls back to the plain rules.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"istanbul ılık", "tr", "İSTANBUL ILIK"},
        {"istanbul ılık", "en", "ISTANBUL ILIK"},
        {"Straße", "de-DE", "STRASSE"},
        {"quorin", "nonsense tag", "QUORIN"},
        {"ヴェルマー", "ja", "ヴェルマー"},
    };
    for (const auto& [text, language, upper] : cases) EXPECT_EQ(ToUpperIn(text, language), upper) << text << " in " << language;
}

// Each culture's own separator and percent pattern, in Latin digits everywhere; whole numbers are not grouped.
TEST(LocalNumbers, WriteFractionsAndPercentagesAsEachCultureDoes) {
    struct Case {
        const char* culture;
        const char* fraction;
        const char* percent;
    };
    const Case cases[] = {
        {"en", "37.3", "35%"},           {"de-DE", "37,3", "35\u00a0%"}, {"fr-FR", "37,3", "35\u00a0%"},
        {"tr-TR", "37,3", "%35"},        {"pl-PL", "37,3", "35%"},       {"sv-SE", "37,3", "35\u00a0%"},
        {"es-419", "37.3", "35\u00a0%"}, {"ja-JP", "37.3", "35%"},       {"ar-SA", "37.3", "35\u066a"},
        {"nonsense tag", "37.3", "35%"},
    };
    for (const Case& each : cases) {
        LocalNumbers::SetCulture(each.culture);
        EXPECT_EQ(LocalNumbers::Number(37.3f), each.fraction) << each.culture;
        EXPECT_EQ(LocalNumbers::Percent(35), each.percent) << each.culture;
        EXPECT_EQ(LocalNumbers::Number(12345), "12345") << each.culture;
    }
    LocalNumbers::SetCulture("fr-FR");
    EXPECT_EQ(LocalNumbers::Number(0.96f), "0,96");
    EXPECT_EQ(LocalNumbers::Number(1.f / 3), "0,3333333");
    // The second argument is the most decimals shown, and zeros at the end are dropped: "9,1", not
    // "9,10".
    EXPECT_EQ(LocalNumbers::Number(7 * 1.3f, 2), "9,1");
    EXPECT_EQ(LocalNumbers::Number(0.125f, 2), "0,13");
    EXPECT_EQ(LocalNumbers::Percent(7.5f), "7,5\u00a0%");
    EXPECT_EQ(LocalNumbers::WholePercent(4.5f, 2), "05\u00a0%");
    // Here the second argument is the fewest digits, so 4.5 rounds to "05" while 123 keeps all
    // three.
    EXPECT_EQ(LocalNumbers::WholePercent(123.4f, 2), "123\u00a0%");
    LocalNumbers::SetCulture("en");
}
