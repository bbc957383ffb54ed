#include "check/text_rules.h"

#include <filesystem>

#include "check/rule.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/system/files.h"
#include "engine/text/casing.h"
#include "engine/text/utf8.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_language.h"
#include "utils/localization/authoring/text_audit.h"
#include "utils/localization/authoring/text_placeholders.h"
#include "utils/localization/labels/label_localizer.h"
#include "utils/localization/localization_font_configuration.h"
#include "utils/localization/qev_localization_config.h"
#include "utils/localization/serialization_adapter.h"
#include "utils/persistence/file_adapter.h"

namespace {

using Config = QevLocalizationConfig;
// Such as "en", or "Tutorial/en" for a context.
using TableName = std::filesystem::path;

// Every cooked table, each as it was written.
struct Tables {
    Tables() {
        const std::string folder = Resources::CookedFile(RosettaStone::Config()->FilesPathRoot());
        for (const std::string& file : Files::List(folder)) {
            const TableName name = TableName(file).replace_extension();
            byName[name] = SerializationAdapter::Deserialize(FileAdapter::ReadAllBytes(folder + "/" + file)).value();
            if (!IsTranslation(name)) english.insert(byName[name].begin(), byName[name].end());
        }
    }

    static bool IsTranslation(const TableName& name) {
        const Ref<Config> config = RosettaStone::Config();
        for (int i = 0; i < config->LoadedAnyCultureFilesCount(); ++i) {
            if (name.filename() == config->GetLoadedAnyCultureFile(i)) return false;
        }
        return name.filename() != Config::DEFAULT_CULTURE_LANG_CODE;
    }

    std::map<TableName, TextDictionary> byName;
    // All that an English player can be shown: the "any" tables and those of contexts too.
    TextDictionary english;
};

// Words that a language in Latin letters may write as English does: the names of the game, its crew, its bosses,
// places and skills, and of its makers; key names, abbreviations and words that Europe shares; and "SPACE", the
// credits' gap.
std::set<std::string> SameInEveryLanguage() {
    return {"VELMARS", "VELMAR", "QUORIN", "QUORINS", "TORVEL", "MIREK", "QUILLAN", "OSTRAK", "VENNICK", "HOLLOX",
            "TOVIN", "GNARL", "GREBBLE", "MELQO", "KILNMAW", "FENDREL", "MOSSBACK", "SHIVER", "OLD", "EMBER", "THE",
            "BROKEN", "REACH", "VOID", "KVX", "PLAYWORKS", "LOUDSNAIL", "AUDIO", "SPACE", "OK", "FPS", "MAX", "LV",
            "II", "III", "AUTO", "NORMAL", "METAL", "AIRBAG", "CRIT", "ELEM", "MULTI", "PREC",
            "SHIFT"};  // as keyboards everywhere print it
}

// Words that a language shares with English, so that a text may stay as it is.
std::set<std::string> SameAsEnglishIn(std::string_view culture) {
    const std::pair<std::string_view, std::vector<std::string>> words[] = {
        {"pt-br", {"DRONE", "AVALANCHE", "OVERCLOCK"}},
        {"de-de", {"CREW", "SOUND", "DUNGEONS", "GEODE", "QUESTS", "MIXTAPE", "CREDITS", "HANGAR", "POWER", "UPS",
                   "JACKPOT", "RATE"}},
        {"es-es", {"GENERAL", "NO"}},
        {"es-la", {"GENERAL", "NO"}},
        {"sv-se", {"AMMO"}},
        {"it-it", {"DRONE", "GEODE", "NO"}},
        {"tr-tr", {"HANGAR"}},
        {"fr-fr", {"AIR", "CHARGE", "CIRCUIT", "DANGER", "BRUTE", "DRONE", "CODEX", "RUNES", "CREVASSE", "HOSTILE",
                   "HANGAR", "CONDUIT", "OPTIONS", "RARE", "PROJECTILES", "AVALANCHE", "TRAITS"}},
    };
    std::set<std::string> same = SameInEveryLanguage();
    for (const auto& [language, shared] : words) {
        if (language == culture) same.insert(shared.begin(), shared.end());
    }
    return same;
}

// What a player reads of a text: without its tags and placeholders.
std::string Shown(std::string_view text) {
    std::string shown = ParseRichText(text, 20).text;
    for (size_t open = shown.find('{'); open != shown.npos; open = shown.find('{')) {
        const size_t close = shown.find('}', open);
        shown.erase(open, close == shown.npos ? shown.npos : close - open + 1);
    }
    return shown;
}

// A text that English writes in capitals, as a title or a button, is written so in every language, by the rules of
// the language: Turkish capitals dot their "İ". A word of two letters such as "OK" is an abbreviation, not a style.
std::vector<std::string> FaultsOfCapitals(const TextDictionary& translation, const TextDictionary& english,
                                          std::string_view culture) {
    const std::string language = LocalizationFontConfiguration::LanguageOf(culture).tag;
    std::vector<std::string> faults;
    for (const auto& [code, text] : english) {
        const std::string shown = Shown(text);
        const auto translated = translation.find(code);
        if (translated == translation.end() || CodePointCount(shown) < 3 || shown != ToUpper(shown) ||
            ToLower(shown) == shown)
            continue;
        const std::string theirs = Shown(translated->second);
        if (theirs != ToUpperIn(theirs, language))
            faults.push_back(fmt::format("\"{}\" is in capitals in English, so \"{}\" should be \"{}\"", code, theirs,
                                         ToUpperIn(theirs, language)));
    }
    return faults;
}

void Report(std::string_view where, const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) Log::Error("{}: {}", where, fault);
}

const CheckRule localizers("localized labels", [](const Content& content) {
    content.ForEach<LabelLocalizer>([](const std::string& file, const LabelLocalizer& localizer) {
        DemandTextExpression(fmt::format("{}: {}: _textCode", file, localizer.Owner().Path()), localizer.TextCode());
    });
});

const CheckRule translations("translations", [](const Content&) {
    const auto& tables = Static<Tables>().byName;
    const Ref<Config> config = RosettaStone::Config();
    for (const auto& [name, table] : tables) {
        if (!Tables::IsTranslation(name)) continue;
        const std::string where = "text/" + name.string();
        const auto english = tables.find(name.parent_path() / config->DefaultCulture());
        const TextDictionary& source = english == tables.end() ? TextDictionary() : english->second;
        Report(where, TextAudit::FaultsOfTranslation(table, source, SameAsEnglishIn(name.filename().string())));
        Report(where, FaultsOfCapitals(table, source, name.filename().string()));
        if (!config->ContainsCulture(name.filename().string())) {
            Log::Error("{}: this culture is not among the _supportedCultures of data/QevLocalizationConfig", where);
        }
    }
    for (const std::string& culture : config->PossibleCulturesToArray()) {
        if (!tables.contains(culture) && !culture.starts_with(config->DefaultCulture() + "-")) {
            Log::Error("data/QevLocalizationConfig: _supportedCultures: there is no text/{}", culture);
        }
    }
});

}  // namespace

void DemandText(std::string_view where, std::string_view code) {
    if (!Static<Tables>().english.contains(ToUpper(code))) Log::Error("{}: there is no text \"{}\"", where, code);
}

void DemandText(std::string_view where, std::string_view code, int argumentCount) {
    const TextDictionary& english = Static<Tables>().english;
    const auto found = english.find(ToUpper(code));
    if (found == english.end()) return DemandText(where, code);
    if (const std::set<int> used = PlaceholdersOf(found->second); !used.empty() && *used.rbegin() >= argumentCount) {
        Log::Error("{}: the text \"{}\" uses {{{}}}, but gets {} arguments", where, code, *used.rbegin(),
                   argumentCount);
    }
}

void DemandTextExpression(std::string_view where, std::string_view expression) {
    Report(where, TextAudit::FaultsOfExpression(expression, Static<Tables>().english));
}
