/*
 * Checks text from markup to shaped lines: which tags are taken, how colours and sizes nest, which
 * glyphs are found for each script, where lines may break and in what order glyphs stand. Markup
 * is parsed without an engine, while shaping and labels run in the UI fixture. Shaped glyphs carry
 * the byte of the source text they came from, and the line break and ordering tests use it to tie
 * what is drawn back to what was written.
 */
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/core/statics.h"
#include "engine/ui/font.h"
#include "engine/ui/label.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_shaper.h"
#include "ui_test.h"

using TextTest = UiTest;

// A tag is taken out only if it is whole and its value can be read. A closing tag with nothing to
// close, a colour of two digits, a size that is empty, negative or not a number, and a tag cut off
// by the end are all shown as written. A byte that is not UTF-8 becomes the replacement character.
TEST(RichTextTest, WhatIsNoTagStaysAsText) {
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><color=red>b</color><size=30>c<br>d", "abc\nd"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"a</b></color>", "a</b></color>"},
        {"<<b>x", "<x"},
        {"<color=#12>x<color=nope>", "<color=#12>x<color=nope>"},
        {"<size=><size=-1><size=nan><size=%>", "<size=><size=-1><size=nan><size=%>"},
        {"<b", "<b"},
        {"a\xff<b>b", "a\uFFFDb"},
    };
    for (const auto& [markup, shown] : cases) EXPECT_EQ(ParseRichText(markup, 20).text, shown);
}

// Colour, size and weight are closed independently: the closing colour tag ends the white although
// a size was opened inside it. So c is back to the half clear red, where 0x80 is 128, and still
// has 50% of 20 = 10.
TEST(RichTextTest, TagsNestAndAnUnclosedOneHoldsToTheEnd) {
    const auto spans = ParseRichText("<color=#ff000080>a<color=white><size=50%>b</color><b>c", 20).spans;
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].color, glm::vec4(255, 0, 0, 128) / 255.f);
    EXPECT_EQ(spans[1].color, glm::vec4(1));
    EXPECT_EQ(spans[2].color, spans[0].color);
    EXPECT_EQ(spans[2].size, 10);
    EXPECT_TRUE(spans[2].bold && !spans[1].bold);
}

TEST_F(TextTest, EveryScriptFindsItsGlyphsAndKeepsTheLineHeight) {
    for (const char* text : {"Işığı", "مرحبا", "สวัสดี", "こんにちは星", "안녕하세요", "Привет"}) {
        const auto shaped = Static<TextShaper>().Shape({.text = text, .family = "Play", .size = 20});
        ASSERT_EQ(shaped->lines.size(), 1u);
        // Most of these scripts are likely to need other fonts than the one asked for, yet the
        // line must keep the 24 units of Play at size 20.
        EXPECT_FLOAT_EQ(shaped->size.y, 24) << text;
        EXPECT_EQ(shaped->lines[0].rightToLeft, std::string(text) == "مرحبا");
        // Index 0 is the glyph a font draws for a character it lacks.
        for (const ShapedGlyph& glyph : shaped->lines[0].glyphs) EXPECT_NE(glyph.index, 0u) << text;
    }
}

// A line is 1.2 times the font size: 30 gives 36, which fits in the height of 40, so the short
// text is not shrunk. The long one must shrink or wrap into 120x40, with one unit allowed for
// rounding.
TEST_F(TextTest, ALabelShrinksToFitButNotBelowItsMinimumAndFollowsItsFont) {
    Show(R"({ "name": "Text", "rect": { "size": [120, 40] }, "components": { "Label": { "size": 30, "minSize": 10 } } })");
    const auto label = Get<Label>("Text");
    label->SetText("Go");
    EXPECT_FLOAT_EQ(label->TextSize().y, 36);
    const float boldWidth = label->TextSize().x;
    label->SetFont(Resources::Load<Font>("Fonts/Regular"));
    EXPECT_NE(label->TextSize().x, boldWidth);

    label->SetText("Unabhängigkeitserklärung jetzt");
    EXPECT_LE(label->TextSize().x, 121);
    EXPECT_LE(label->TextSize().y, 41);
    // One word of 200 letters cannot fit even at the minimum. The size stops at 10, and the height
    // of 12 shows that the text stays on one line.
    label->SetText(std::string(200, 'W'));
    EXPECT_FLOAT_EQ(label->TextSize().y, 12);
}

// The missing family is asked for twice and warned of once. The lower case "play" brings no
// warning, so names are matched without regard to case.
TEST_F(TextTest, AFamilyThatIsNotInstalledIsNamedOnce) {
    std::vector<std::string> warnings;
    Log::AddListener([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Warning) warnings.push_back(text);
    });
    for (const char* family : {"Play", "No Such Family", "No Such Family", "play"})
        Static<TextShaper>().Shape({.text = family, .family = family, .size = 20});
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("\"No Such Family\" is not installed"));
}

TEST_F(TextTest, JapaneseBreaksOnlyBetweenPhrasesAndALongOneStillFits) {
    const std::string text = "みんな、モスバックだ！ふかふかの苔、でっかいキノコ、そしてどこかに僕らのクオリンが。";
    // Bytes at which a line may begin. Each phrase is looked up by its first occurrence, so a
    // change to the text must keep that occurrence at a phrase's start.
    std::vector<size_t> phrases;
    for (const char* phrase : {"みんな", "モスバック", "ふかふか", "苔", "でっかい", "キノコ", "そして", "僕ら", "クオリン"})
        phrases.push_back(text.find(phrase));
    for (const float width : {150.f, 190.f, 250.f, 330.f}) {
        const auto shaped = Static<TextShaper>().Shape({.text = text, .family = "Play", .size = 20, .wrapWidth = width});
        EXPECT_GT(shaped->lines.size(), 1u);
        for (const ShapedLine& line : shaped->lines) {
            // Stops the test before front() is called on an empty line.
            ASSERT_FALSE(line.glyphs.empty());
            EXPECT_TRUE(std::ranges::count(phrases, line.glyphs.front().byte)) << width << ": " << line.glyphs.front().byte;
            EXPECT_LE(line.width, width + 1);
        }
    }
    // A phrase of four full-width characters at size 20 takes about 80 units, more than the 70
    // allowed, so here breaking inside a phrase is the only way to fit.
    const auto narrow = Static<TextShaper>().Shape({.text = "クオリンクオリンクオリン", .family = "Play", .size = 20, .wrapWidth = 70});
    EXPECT_GT(narrow->lines.size(), 2u);
    for (const ShapedLine& line : narrow->lines) EXPECT_LE(line.width, 71);
}

TEST_F(TextTest, TheLanguageChoosesTheShapeOfAChineseCharacter) {
    // 直 and 骨 are drawn apart in Japan and in Taiwan.
    const auto faceIn = [](const char* tag, const char* family) {
        const TextLanguage language{.tag = tag, .fallbacks = {family}};
        const auto shaped = Static<TextShaper>().Shape({.text = "直骨", .family = "Play", .size = 20, .language = language});
        // The face goes with the index because glyph numbers mean something only within one font;
        // two fonts could use the same number for different shapes.
        return std::pair(shaped->lines.at(0).glyphs.at(0).face, shaped->lines.at(0).glyphs.at(0).index);
    };
    EXPECT_NE(faceIn("ja", "Noto Sans CJK JP"), faceIn("zh-TW", "Noto Sans CJK TC"));
}

// Korean words are parted by spaces, but Thai is written without them, so its breaks have to come
// from knowing the words. As above, a line passes if its first glyph comes from the first byte of
// a listed word.
TEST_F(TextTest, KoreanAndThaiBreakBetweenWordsOnly) {
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"무기를 골라 전투에 나서세요", {"무기를", "골라", "전투에", "나서세요"}},
        {"เลือกอาวุธแล้วออกไปต่อสู้", {"เลือก", "อาวุธ", "แล้ว", "ออก", "ไป", "ต่อสู้"}},
    };
    for (const auto& [text, words] : cases) {
        const std::string whole = text;
        std::vector<size_t> starts;
        for (const char* word : words) starts.push_back(whole.find(word));
        for (const float width : {90.f, 110.f, 160.f}) {
            const auto shaped = Static<TextShaper>().Shape({.text = whole, .family = "Play", .size = 20, .wrapWidth = width});
            EXPECT_GT(shaped->lines.size(), 1u) << text;
            for (const ShapedLine& line : shaped->lines) {
                ASSERT_FALSE(line.glyphs.empty());
                EXPECT_TRUE(std::ranges::count(starts, line.glyphs.front().byte)) << text << " at " << width;
            }
        }
    }
}

TEST_F(TextTest, BracketsAmongArabicWordsAreMirroredAndLatinOnesStayAsWritten) {
    // What each glyph draws, from the left of its line.
    const auto drawn = [](const char* text, const char* family) {
        const auto shaped = Static<TextShaper>().Shape({.text = text, .family = family, .size = 20});
        std::vector<ShapedGlyph> glyphs = shaped->lines.at(0).glyphs;
        // Sorted by place, so that the result does not depend on the order in which the shaper
        // lists the glyphs.
        std::ranges::sort(glyphs, {}, [](const ShapedGlyph& glyph) { return glyph.offset.x; });
        std::u32string shapes;
        for (const ShapedGlyph& glyph : glyphs) {
            // Letters and digits leave this at zero, so what remains is the brackets and the sign.
            if (glyph.drawnAs) shapes += glyph.drawnAs;
        }
        return shapes;
    };
    for (const char* family : {"Play", "Noto Sans"}) {
        EXPECT_EQ(drawn("اقتل الأعداء  (0/20)", family), U"()") << family;
        // The line reads from the right, so the square pair, written last, is leftmost. Within
        // each pair the opening shape must still stand on the left, around its number.
        EXPECT_EQ(drawn("مفتاح {0} و[1]", family), U"[]{}") << family;
        EXPECT_EQ(drawn("Kill them (0/20)", family), U"()") << family;
        EXPECT_EQ(drawn("a < b", family), U"<") << family;
    }
}

TEST_F(TextTest, ASignStaysBeforeItsNumberAmongArabicWords) {
    const std::string text = "الولاء +40 و-5%";
    const auto shaped = Static<TextShaper>().Shape({.text = text, .family = "Play", .size = 20});
    const auto leftOf = [&](size_t byte) {
        for (const ShapedGlyph& glyph : shaped->lines.at(0).glyphs) {
            if (glyph.byte == byte) return glyph.offset.x;
        }
        // A fatal assertion cannot be used in a lambda that returns a value, so the failure is
        // recorded and a float returned to match the other branch.
        ADD_FAILURE() << "no glyph for byte " << byte;
        return 0.f;
    };
    const size_t plus = text.find('+'), minus = text.find('-');
    // The sign and the digits are one byte each, so plus + 1 is the 4 and plus + 2 the 0. Likewise
    // minus + 1 is the 5 and minus + 2 the percent sign.
    EXPECT_LT(leftOf(plus), leftOf(plus + 1)) << "+40, not 40+";
    EXPECT_LT(leftOf(plus + 1), leftOf(plus + 2));
    EXPECT_LT(leftOf(minus), leftOf(minus + 1)) << "-5%, not 5%-";
    EXPECT_LT(leftOf(minus + 1), leftOf(minus + 2));
    EXPECT_GT(leftOf(0), leftOf(plus)) << "the words still read from the right";
}
