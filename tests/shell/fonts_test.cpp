/*
 * Checks how the chosen culture picks the fonts of labels, the fallback families of text and the
 * logo image. The fixtures write small JSON assets in their constructors, which run before SetUp,
 * so the data is in place when a component first asks for it. A test of a label or logo sets the
 * culture, builds the object, steps once so that its components run, and reads the result. An
 * object built earlier is brought up to date through UpdateFontAsset or by a LanguageChange
 * message.
 */
#include "engine/assets/resources.h"
#include "engine/core/message_router.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text/text_language.h"
#include "shell/fonts/asset_font_handler.h"
#include "utils/localization/localization_font_configuration.h"
#include "shell/fonts/logo_selector.h"
#include "support/game_test.h"
#include "utils/localization/rosetta_stone.h"

namespace {

Ref<Font> Bold() { return Resources::Load<Font>("Fonts/Bold"); }
Ref<Font> Regular() { return Resources::Load<Font>("Fonts/Regular"); }

// Bold stands in for Regular in Turkish; Bold itself has no stand-in.
template <class Base>
class WithTurkishFonts : public Base {
protected:
    // The base is a template parameter, so its members have to be reached through this->.
    WithTurkishFonts() {
        this->WriteAsset("data/Collections/[Collection] FontAssetCollection.json",
                         R"({ "type": "FontAssetCollection", "_fonts": [{ "_general": "Fonts/Regular", "_turkish": "Fonts/Bold" }] })");
    }

    // Doubled braces come out of fmt::format as single ones; the lone {} takes the font's path.
    // The step lets the handler act before the label's font is read.
    Ref<Label> MakeLabel(const char* font) {
        const Ref<SceneObject> label = this->Build(fmt::format(
            R"({{ "rect": {{}}, "components": {{ "Label": {{ "font": "{}" }}, "AssetFontHandler": {{}} }} }})", font));
        this->Step();
        return label->GetComponent<Label>();
    }
};

class Fonts : public WithTurkishFonts<GameTest> {};
// In the launcher, before sign-in, there is no save to read a language from.
class FontsBeforeSignIn : public WithTurkishFonts<EngineTest> {};

}  // namespace

TEST_F(Fonts, InTurkishALabelTakesItsFontsStandInAndGetsItsOwnBackInAnotherLanguage) {
    Save().SetCurrentCulture("tr-tr");
    const Ref<Label> regular = MakeLabel("Fonts/Regular");
    const Ref<Label> bold = MakeLabel("Fonts/Bold");
    EXPECT_EQ(regular->GetFont(), Bold());
    EXPECT_EQ(bold->GetFont(), Bold()) << "a font without a stand-in stays";

    Save().SetCurrentCulture("en-us");
    regular->GetComponent<AssetFontHandler>()->UpdateFontAsset();
    EXPECT_EQ(regular->GetFont(), Regular());
    Save().SetCurrentCulture("tr-tr");
    regular->GetComponent<AssetFontHandler>()->UpdateFontAsset();
    EXPECT_EQ(regular->GetFont(), Bold());
}

TEST_F(Fonts, TheCultureMustBeWrittenExactly) {
    // Case counts: "TR-TR" is not taken for "tr-tr", and the label stays with Regular.
    Save().SetCurrentCulture("TR-TR");
    EXPECT_EQ(MakeLabel("Fonts/Regular")->GetFont(), Regular());
}

TEST_F(FontsBeforeSignIn, ALabelKeepsItsFont) { EXPECT_EQ(MakeLabel("Fonts/Regular")->GetFont(), Regular()); }

TEST_F(Fonts, TheLocalizationTableGivesAFontsAlternative) {
    WriteAsset("data/LocalizationFontConfiguration.json",
               R"({ "type": "LocalizationFontConfiguration", "_pairs": [{ "_original": "Fonts/Bold", "_alternative": "Fonts/Regular" }] })");
    EXPECT_EQ(LocalizationFontConfiguration::GetAlternative(Bold()), Regular());
    // A pair works one way: Bold leads to Regular, while Regular, listed as no original, gives an
    // empty ref.
    EXPECT_FALSE(LocalizationFontConfiguration::GetAlternative(Regular()));
}

TEST_F(Fonts, ACultureSetsTheLanguageOfEveryLabelAndItsFontsComeFirst) {
    RosettaStone::LoadCulture("jp-jp");
    const TextLanguage japanese = TextLanguages::Current();
    EXPECT_EQ(japanese.tag, "ja");
    ASSERT_FALSE(japanese.fallbacks.empty());
    EXPECT_EQ(japanese.fallbacks.front(), "Noto Sans CJK JP");
    EXPECT_EQ(std::ranges::count(japanese.fallbacks, "Noto Sans CJK JP"), 1) << "each family once";

    RosettaStone::LoadCulture("en-us");
    EXPECT_EQ(TextLanguages::Current().tag, "en");
    EXPECT_EQ(TextLanguages::Current().fallbacks.front(), "Noto Sans");
}

namespace {

class Logos : public GameTest {
protected:
    Logos() {
        WriteAsset("data/Logos.json", R"({ "entries": {
            "en": { "type": "LogoData", "_culture": "en", "_cultureLogo": "menu/icons/crew" },
            "pt-br": { "type": "LogoData", "_culture": "pt-br", "_cultureLogo": "menu/icons/codex" } } })");
    }
    // The argument is pasted between the brackets of a JSON array, so the caller passes quoted
    // names with their commas. Their order matters, since the first one is the fallback.
    Ref<Image> MakeLogo(const char* logos) {
        const Ref<SceneObject> logo = Build(fmt::format(
            R"({{ "rect": {{}}, "components": {{ "Image": {{}}, "LogoSelector": {{ "_logoImage": ".", "_logoDatas": [{}] }} }} }})", logos));
        Step();
        return logo->GetComponent<Image>();
    }
    static std::string SpriteOf(const Ref<Image>& image) { return image->GetSprite()->ResourcePath(); }
};

}  // namespace

TEST_F(Logos, TheLogoFollowsTheCultureAndFallsBackOnTheFirst) {
    Save().SetCurrentCulture("pt-br");
    EXPECT_EQ(SpriteOf(MakeLogo(R"("Logos/en", "Logos/pt-br")")), "menu/icons/codex");
    // Neither entry has the culture jp-jp, so the first in the list is used: Logos/en with the
    // crew icon.
    Save().SetCurrentCulture("jp-jp");
    EXPECT_EQ(SpriteOf(MakeLogo(R"("Logos/en", "Logos/pt-br")")), "menu/icons/crew");
}

TEST_F(Logos, ALogoOnShowFollowsAChangeOfLanguage) {
    // The router has to exist before the logo is built, so that the logo has something to listen
    // on. The save is changed before the message is raised, because the message is given no
    // culture of its own.
    ServiceRegistry::RegisterSingleton<MessageRouter>();
    Save().SetCurrentCulture("jp-jp");
    const Ref<Image> logo = MakeLogo(R"("Logos/en", "Logos/pt-br")");
    Save().SetCurrentCulture("pt-br");
    RaiseMessage(MessageTypes::LanguageChange{});
    EXPECT_EQ(SpriteOf(logo), "menu/icons/codex");
}
