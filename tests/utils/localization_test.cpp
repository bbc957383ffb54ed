/*
 * Runs the localization from table files to the text on labels. The fixture writes a config and
 * small binary tables into a temporary folder, and the tests then load cultures, interpret
 * expressions or build labels on top of them. A loaded culture is shared state: it decides what
 * later lookups return, is stored across restarts and is passed on to labels that are already
 * showing. The last test leaves the fixture out and reads the texts cooked for the game itself.
 */
#include "engine/assets/resources.h"
#include "engine/reflection/describe.h"
#include "engine/scene/scenes.h"
#include "engine/system/stored_settings.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"
#include "utils/localization/authoring/text_table_builder.h"
#include "utils/localization/context_manager.h"
#include "utils/localization/labels/text_localizer.h"
#include "utils/localization/labels/text_mesh_localizer.h"
#include "utils/localization/qev_localization_config.h"
#include "utils/localization/qev_localization_interpreter.h"
#include "utils/localization/serialization_adapter.h"
#include "utils/persistence/file_adapter.h"

// Offers one context, Extra, with its tables under Elsewhere/, so its English texts are read from
// Elsewhere/Extra/en. It is registered because a config names it by type in its JSON.
class ExtraTables : public BaseLocalizationAdditionalTable {
public:
    static void Describe(TypeInfo<ExtraTables>& type);
    int GetAdditionalContextsCount() const override { return 1; }
    std::string GetAdditionalContext(int) const override { return "Extra"; }
    bool HasContext(std::string_view context) const override { return context == "Extra"; }
    std::string GetFilesPath() const override { return "Elsewhere/"; }
};
REGISTER_TYPE(ExtraTables) {}

namespace {

using namespace RosettaStone;

class Localization : public EngineTest {
protected:
    Localization() {
        // The folder has to be set before anything is written, as TableFile asks Resources for the
        // path of each table.
        settings.cookedFolder = _cooked.Path();
        settings.locale = "en-US";
        Restart();
        Configure("");
        WriteTable("Localizations/en", R"({"hello": "Hello {0}!", "name": "World", "play": "Play", "title": "T", "ok": "OK",
                                           "item0": "", "item1": "", "item3": ""})");
        WriteTable("Localizations/fr", R"({"hello": "Bonjour {0} !", "name": "Monde", "play": "Jouer"})");
        WriteTable("Localizations/any", R"({"play": ">", "title": "Velmars"})");
    }

    // The fields are pasted into the JSON as they are, so they must be empty or end with a comma.
    // A test that has already used the config needs a Restart afterwards to see the change.
    void Configure(const std::string& fields) {
        WriteAsset("data/QevLocalizationConfig.json", R"({"type": "QevLocalizationConfig", )" + fields +
                       R"("_supportedCultures": ["en-us", "fr", "de"], "_loadedAnyCultureFiles": ["any"]})");
    }
    void WriteTable(const std::string& path, std::string_view json) {
        TextTableBuilder builder;
        builder.Add(path, json);
        FileAdapter::WriteAllBytes(TableFile(path), SerializationAdapter::Serialize(builder.Table()));
    }
    static std::string TableFile(const std::string& path) { return Resources::CookedFile(path + ".bytes"); }
    static std::string Culture() { return CurrentInterpreter().CurrentReference()->CultureCode(); }

    TemporaryFolder _cooked;
};

TEST_F(Localization, InterpretsExpressions) {
    // Adjacent parts are joined, and & then fills the placeholders of everything before it within
    // the same parentheses. Angle brackets hold literal text, in which inner brackets and
    // parentheses are plain characters. In name((< - >)hello&name)ok the inner group becomes " -
    // Hello {0}!", takes World as its argument, and is then set between World and OK. An unclosed
    // bracket or parenthesis runs to the end, and an unknown key comes back inside TNF:().
    const std::pair<const char*, const char*> cases[] = {
        {"hello", "Hello {0}!"},
        {"Missing", "TNF:(Missing)"},
        {"HELLO&NAME", "Hello World!"},
        {"HELLO&<there>", "Hello there!"},
        {"HELLO&", "Hello !"},
        {"(HELLO)(NAME)", "Hello {0}!World"},
        {"name((< - >)hello&name)ok", "World - Hello World!OK"},
        {"<Hi >NAME", "Hi World"},
        {"<{1}{{{0}}}>&NAME&ok", "OK{World}"},
        {"<a<b>c>", "a<b>c"},
        {"<abc", "abc"},
        {"a>b", "TNF:(a>b)"},
        {"HELLO(NAME", "Hello {0}!World"},
        {"<a)b(c>", "a)b(c"},
        {"", ""},
        {"&NAME", ""},
    };
    for (const auto& [expression, text] : cases) EXPECT_EQ(Interpret(expression), text) << expression;
    // Arguments from the expression come first and those of the list follow, interpreted as well:
    // {0} is OK and {1} is Hello World!.
    EXPECT_EQ(InterpretAll("<{0} {1}>&ok", std::vector<std::string>{"(hello&name)"}), "OK Hello World!");
    EXPECT_THROW(Interpret("<{1}>&name"), std::invalid_argument);
    // Counts from item0 up to the first gap: item2 is missing, so item3 is not reached. Empty
    // texts count too.
    EXPECT_EQ(Count("item"), 2);
}

TEST_F(Localization, ACulturesTextsWinOverAnyAndThenEnglish) {
    LoadCulture("fr");
    // One key from each layer: play exists in all three tables and French wins, title is taken
    // from any before English, and ok exists in English alone.
    EXPECT_EQ(Interpret("(play)(title)(ok)"), "JouerVelmarsOK");
    Configure(R"("_appendDefaultCulture": false, )");
    Restart();
    EXPECT_EQ(Interpret("(play)(ok)"), "JouerTNF:(ok)") << "and the culture is remembered";
}

TEST_F(Localization, FallsBackToTheSystemsCultureAndThenTheFirst) {
    for (const auto& [locale, culture] : {std::pair{"de-AT", "de"}, {"ja-JP", "en-us"}, {"tr-TR", "en-us"}}) {
        settings.locale = locale;
        Restart();
        // Codes are matched by case, so FR is unknown and the system's culture is used, or the
        // first in the list if that is not supported either. The culture stored by the previous
        // round plays no part.
        LoadCulture("FR");
        EXPECT_EQ(StoredSettings::GetString("CULTURE"), culture);
        // Turkish casing turns i into a dotted capital, so a lookup that followed the system's
        // locale would miss this key.
        EXPECT_EQ(GetText("title"), "Velmars") << "a code with an i, in " << locale;
    }
    // Three cultures are supported, so -1 and 3 are out of range and leave French in place.
    for (const int index : {1, -1, 3}) LoadCulture(index);
    EXPECT_EQ(Culture(), "fr");
}

TEST_F(Localization, ACorruptTableLeavesTheCultureAsItWas) {
    LoadCulture("fr");
    Files::Write(TableFile("Localizations/de"), "");
    // The table has to be read in full before the culture is switched or stored; otherwise the
    // player would be left with a culture that has no texts.
    EXPECT_THROW(LoadCulture("de"), Nrbf::ReadError);
    EXPECT_EQ(GetText("play"), "Jouer");
    EXPECT_EQ(StoredSettings::GetString("CULTURE"), "fr");
}

TEST_F(Localization, ContextTablesAreHeldWhileRequested) {
    Configure(R"("_loadedContextsFolders": ["Tutorial"], "_additionalTables": [null, {"type": "ExtraTables"}], )");
    WriteTable("Localizations/Tutorial/en", R"({"tip": "Run", "name": "Hidden"})");
    WriteTable("Localizations/Tutorial/fr", R"({"tip": "Cours"})");
    WriteTable("Elsewhere/Extra/en", R"({"bonus": "!"})");
    EXPECT_EQ(Config()->GetLoadedContextName(Config()->LoadedContextsCount() - 1), "Extra");

    // Each requester holds the context under its own name, and its texts go only when the last one
    // lets go.
    Contexts().Request("Tutorial", "first");
    Contexts().Request("Tutorial", "second");
    // On a shared key the main table wins, so the context's Hidden stays unseen.
    EXPECT_EQ(Interpret("(tip)(name)"), "RunWorld");
    EXPECT_FALSE(RosettaStone::Contains("tip"));
    LoadCulture("fr");
    Contexts().Request("Extra", "first");
    Contexts().RemoveRequest("Tutorial", "first");
    // Contexts follow the culture as well, and Extra, which has no French table, falls back to
    // English.
    EXPECT_EQ(Interpret("(tip)(bonus)"), "Cours!");
    Contexts().RemoveRequest("Tutorial", "second");
    EXPECT_EQ(Interpret("(tip)(bonus)"), "TNF:(tip)!");

    ExpectError("  Context: Unknown");
    Contexts().Request("Unknown", "first");
}

TEST_F(Localization, RefreshListsTheTablesThatExist) {
    WriteTable("Localizations/Tutorial/en", "{}");
    LoadCulture("fr");
    Refresh();
    // The list is rebuilt from the files: de has no table and drops out, any is not a culture, and
    // the Tutorial subfolder is not searched for more.
    EXPECT_EQ(Config()->PossibleCulturesToArray(), (std::vector<std::string>{"en", "fr"}));
    EXPECT_EQ(Interpret("(play)(title)"), "JouerVelmars");
}

TEST_F(Localization, LabelsInARunningSceneFollowTheCulture) {
    WriteAsset("scenes/Menu.json", R"({"objects": [{"name": "Screen", "components": {"Canvas": {}}, "children": [
        {"name": "Rich", "components": {"Label": {}, "TextMeshLocalizer": "hello&name"}},
        {"name": "Plain", "components": {"Label": {}, "TextLocalizer": "name"}},
        {"name": "Framed", "components": {"Label": {}, "FormattedTextMeshLocalizer": {"_textCode": "name", "_format": "[{0}]"}}},
        {"name": "Language", "components": {"Dropdown": {"options": ["English", "Français", "Deutsch"]},
                                            "LanguageDropdownManager": {"_dropdown": "."}}}]}]})");
    const auto shown = [] {
        std::string texts;
        for (const auto& label : FindComponents<Label>()) texts += label->Text() + "|";
        return texts;
    };
    LoadCulture("de");
    Scenes::Load("Menu");
    Step(2);
    EXPECT_EQ(shown(), "Hello World!|World|[World]|");
    // The dropdown's value is an index into the supported cultures, so its options must be in the
    // same order as the config's list.
    EXPECT_EQ(FindComponent<Dropdown>()->Value(), 2);

    FindComponent<Dropdown>()->SetValue(1);
    EXPECT_EQ(shown(), "Bonjour Monde !|Monde|[Monde]|");

    Destroy(FindComponent<TextMeshLocalizer>());
    Step();
    LoadCulture("en-us");
    // Without its localizer the first label keeps its French text while the others change.
    EXPECT_EQ(shown(), "Bonjour Monde !|World|[World]|");
}

TEST_F(Localization, AHiddenLabelCatchesUpOnceWhenShown) {
    const auto object = Build(R"({"active": false, "components": {"Label": {}}})");
    const auto label = object->GetComponent<Label>();
    RichTextExtentions::SetLocalizedText(label, "name");
    std::vector<std::string> changes;
    object->GetComponent<TextMeshLocalizer>()->OnTextChanged().Register([&](const std::string& text) { changes.push_back(text); });

    object->SetActive(true);
    LoadCulture("de");
    object->SetActive(false);
    LoadCulture("fr");
    RichTextExtentions::SetLocalizedText(label, "play");
    EXPECT_EQ(label->Text(), "World");
    object->SetActive(true);
    RichTextExtentions::SetLocalizedText(label, "");
    // Monde is absent because the culture and the key both changed while the label was hidden, and
    // showing it applies just the final state. Loading de adds nothing either, as the text stays
    // World.
    EXPECT_EQ(changes, (std::vector<std::string>{"World", "Jouer", ""}));
}

TEST_F(Localization, HelpersAddTheLocalizerThatALabelNeeds) {
    const auto rich = Build(R"({"components": {"Label": {}}})")->GetComponent<Label>();
    RichTextExtentions::SetFormattedLocalizedText(rich, "<7>", "Level {0}");
    EXPECT_EQ(rich->Text(), "Level 7");
    RichTextExtentions::ResetFormat(rich);
    EXPECT_EQ(rich->Text(), "7");

    const auto plain = Build(R"({"components": {"Label": {}}})")->GetComponent<Label>();
    UiTextExtentions::SetLocalizedText(plain, "name");
    Step();
    EXPECT_EQ(plain->Text(), "World");
}

TEST_F(Localization, ALocalizerWithoutALabelSaysWhereItIs) {
    ExpectError("Cannot find Text Menu.Title");
    ExpectError("Cannot find UI.Text @Menu<TextLocalizer>\nto set \"World\"[name]");
    Build(R"({"name": "Menu", "components": {"TextLocalizer": "name"},
              "children": [{"name": "Title", "components": {"TextMeshLocalizer": "name"}}]})");
    Step();
}

using GameTexts = EngineTest;

TEST_F(GameTexts, AreCookedAndStartInEnglish) {
    // No supported culture matches Swedish, so the game has to start in the first one.
    settings.locale = "sv-SE";
    Restart();
    EXPECT_EQ(GetText("game_title"), "Velmars");
    EXPECT_EQ(CurrentInterpreter().CurrentReference()->CultureCode(), "en-us");
}

}  // namespace
