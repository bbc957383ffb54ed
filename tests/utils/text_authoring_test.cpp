/*
 * Covers the making of text tables and their audit. The builder merges JSON sources into one
 * dictionary and throws at the first source it cannot accept, while the audit compares finished
 * dictionaries and returns its findings as lines, an empty list meaning that nothing was found.
 * Both tests of the audit compare whole lists, so the wording and order of the findings count too.
 */
#include <gtest/gtest.h>

#include "utils/localization/authoring/text_audit.h"
#include "utils/localization/authoring/text_table_builder.h"

namespace {

using Lines = std::vector<std::string>;

TEST(TextSources, MergeUnderUpperCaseCodes) {
    TextTableBuilder builder;
    builder.Add("a.json", R"({"play": "Play"})");
    // Doubled braces are literal ones, so this text holds placeholder 1, with a width and a number
    // format, inside visible braces, and then placeholder 0. The table keeps the text as written.
    builder.Add("b.json", R"({"Score": "{{{1,-4:0.0}}} {0}"})");
    EXPECT_EQ(builder.Table(), (TextDictionary{{"PLAY", "Play"}, {"SCORE", "{{{1,-4:0.0}}} {0}"}}));
}

TEST(TextSources, AreRejectedWithTheFileAndTheReason) {
    // The first case clashes with "play" of the other file, since codes are compared after they
    // are put in upper case.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"PLAY": "x"})", "already in a.json"},
        {R"({"twice": "x", "twice": "y"})", "twice"},
        {R"({"x": "{name}"})", "bad placeholder \"{name}\""},
        {R"({"x": "{0"})", "bad placeholder"},
        {R"({"x": "0}"})", "bad placeholder"},
        {R"({"x": "{-1}"})", "bad placeholder"},
        {R"({"x": "{0,}"})", "bad placeholder"},
        {R"({"nested": {"x": "y"}})", "\"nested\""},
        {R"(["x"])", "object"},
    };
    for (const auto& [json, reason] : cases) {
        // A new builder for each case keeps a rejected source from affecting the next one.
        TextTableBuilder builder;
        builder.Add("a.json", R"({"play": "Play"})");
        try {
            builder.Add("b.json", json);
            // Reached when the bad source was accepted. ADD_FAILURE does not end the test, so the
            // remaining cases still run.
            ADD_FAILURE() << json;
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("b.json") && message.find(reason) != message.npos) << message;
        }
    }
}

TEST(TextAuditing, FindsMissingCodesAndUnfilledPlaceholders) {
    const TextDictionary english = {{"OF", "{0} of {1}"}, {"PLAY", "Play"}};
    // The arguments after the code fill its placeholders in turn: a literal 1 for {0} and the text
    // of "play" for {1}. With one argument less, {1} stays unfilled and is reported.
    EXPECT_EQ(TextAudit::FaultsOfExpression("(play)(of&<1>&play)", english), Lines{});
    EXPECT_EQ(TextAudit::FaultsOfExpression("of&<1>&stop", english), Lines{"there is no text \"stop\""});
    EXPECT_EQ(TextAudit::FaultsOfExpression("of&<1>", english).size(), 1u);

    // A translation may put the placeholders in another order, as long as it has the same ones.
    EXPECT_EQ(TextAudit::FaultsOfTranslation({{"OF", "{1}の{0}"}, {"PLAY", "プレイ"}}, english), Lines{});
    EXPECT_EQ(TextAudit::FaultsOfTranslation({{"OF", "{0} de"}, {"STOP", "Parar"}}, english),
              (Lines{"\"OF\" has other placeholders than \"{0} of {1}\"", "\"PLAY\" is not translated",
                     "\"STOP\" does not exist in English"}));
}

TEST(TextAuditing, WantsTheTagsOfEnglishAndNoTextLeftInEnglishButNames) {
    const TextDictionary english = {{"A", "<color=#ff5a5a>Low</color> ammo<br>{0}"}, {"B", "Torvel and {0}"},
                                    {"C", "Torvel"}, {"D", "<b>OK</b> {0} x"}, {"E", "Go"}};
    const TextDictionary translation = {{"A", "Munition <color=#ff5a5a>knapp</color><br>{0}"}, {"B", "Torvel and {0}"},
                                        {"C", "Torvel"}, {"D", "<b>OK</b> {0} x"}, {"E", "<b>Los</b>"}};
    // B is reported because "and" is still English once the name is set aside. C and D pass:
    // besides names, tags and placeholders, D has nothing but a single letter. The names are
    // listed in capitals and still match "Torvel". E has tags where the English has none.
    EXPECT_EQ(TextAudit::FaultsOfTranslation(translation, english, {"TORVEL", "OK"}),
              (Lines{"\"B\" is left in English: \"Torvel and {0}\"", "\"E\" has other tags than \"Go\""}));
    // The labels read tags in small letters only.
    for (const char* wrong : {"<color=#ff5a5a>Munition</color> knapp {0}", "<COLOR=#ff5a5a>Munition</COLOR> knapp<br>{0}"}) {
        // The first text lacks the line break tag, and the second writes its color tags in
        // capitals.
        EXPECT_EQ(TextAudit::FaultsOfTranslation({{"A", wrong}}, {{"A", english.at("A")}}),
                  Lines{"\"A\" has other tags than \"<color=#ff5a5a>Low</color> ammo<br>{0}\""});
    }
}

}  // namespace
