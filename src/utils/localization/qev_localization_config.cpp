/*
 * Keeps the lists of cultures, "any" tables and contexts, and turns a language and a context into
 * the resource path of a table. The cultures are taken from the table files found in the folder,
 * and a culture's index is its position in that list. Contexts are the config's own folders
 * followed by those of the additional tables, an order that the count, the name lookup and the
 * path lookup share.
 */
#include "utils/localization/qev_localization_config.h"

#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/core/application.h"
#include "engine/reflection/describe.h"
#include "engine/system/files.h"
#include "utils/localization/qev_localization_interpreter.h"

REGISTER_TYPE(QevLocalizationConfig) {
    FIELD(_appendDefaultCulture);
    FIELD(_importationConfig);
    FIELD(_additionalTables);
    FIELD(_textNotFindedFormat);
    FIELD(_filesPath);
    FIELD(_storedSettingsCurrentCultureProperty);
    FIELD(_anyCultureFiles);
    FIELD(_supportedCultures);
    FIELD(_loadedAnyCultureFiles);
    FIELD(_loadedContextsFolders);
}

namespace {

bool Has(const std::vector<std::string>& names, std::string_view name) { return std::ranges::count(names, name) > 0; }

// These are the library's own codes. The game's are longer ("fr-fr"), and it picks among them at sign-in.
std::string GetEngineLanguage() {
    constexpr std::pair<std::string_view, std::string_view> kCodes[] = {
        {"zh", "cn"}, {"fr", "fr"}, {"de", "de"}, {"ja", "jp"}, {"pt", "pt-br"}};
    const std::string& locale = Application::Settings().locale;
    // Keeps what stands before the first hyphen, so "pt-BR" becomes "pt" and then "pt-br" from the
    // list. Without a hyphen, find gives npos and the whole locale is kept.
    const std::string language = locale.substr(0, locale.find('-'));
    for (const auto& [system, code] : kCodes) {
        if (language == system) return std::string(code);
    }
    return "en";
}

}  // namespace

int QevLocalizationConfig::GetCultureCodeIndex(std::string_view code) const {
    const auto found = std::ranges::find(_supportedCultures, code);
    return found == _supportedCultures.end() ? -1 : static_cast<int>(found - _supportedCultures.begin());
}

std::string QevLocalizationConfig::SystemDefaultCulture() const {
    for (const std::string& code : {GetEngineLanguage(), DefaultCulture()}) {
        if (ContainsCulture(code)) return code;
    }
    return _supportedCultures.empty() ? "" : _supportedCultures.front();
}

std::shared_ptr<IQevLocalizationInterpreter> QevLocalizationConfig::CreateCultureInterpreter(const std::string& code) {
    // An unsupported code is not refused here; its interpreter gets the index -1.
    return std::make_shared<QevLocalizationInterpreter>(this, code, GetCultureCodeIndex(code));
}

int QevLocalizationConfig::LoadedContextsCount() const {
    int count = static_cast<int>(_loadedContextsFolders.size());
    for (const auto& table : _additionalTables) {
        // Empty slots are skipped here just as in GetLoadedContextName, so that every index below
        // the count has its context.
        if (table) count += table->GetAdditionalContextsCount();
    }
    return count;
}

std::string QevLocalizationConfig::GetLoadedContextName(int index) const {
    if (index < std::ssize(_loadedContextsFolders)) return _loadedContextsFolders.at(index);
    // From here on the index counts within the additional tables. With 2 own folders and tables of
    // 3 and 4 contexts, index 6 becomes 4, then 1, which is the second context of the second
    // table.
    index -= static_cast<int>(_loadedContextsFolders.size());
    for (const auto& table : _additionalTables) {
        if (!table) continue;
        if (index < table->GetAdditionalContextsCount()) return table->GetAdditionalContext(index);
        index -= table->GetAdditionalContextsCount();
    }
    return "";
}

std::optional<std::string> QevLocalizationConfig::GetFilesPath(const std::string& language, const std::string& context) const {
    // Nothing is put between the two, so _filesPath must end in "/": "Localizations/" and "en"
    // give "Localizations/en".
    if (context.empty()) return _filesPath + language;
    // Own folders are asked first, so they win over an additional table that has a context of the
    // same name.
    if (Has(_loadedContextsFolders, context)) return _filesPath + context + "/" + language;
    for (const auto& table : _additionalTables) {
        if (table && table->HasContext(context)) return table->GetFilesPath() + context + "/" + language;
    }
    return std::nullopt;
}

void QevLocalizationConfig::ReloadSupportedFiles() {
    // Cultures are added again in the order the files are listed, so an index taken before this
    // call may mean another culture after it.
    _supportedCultures.clear();
    _loadedAnyCultureFiles.clear();
    for (const std::filesystem::path file : Files::List(Resources::CookedFile(_filesPath))) {
        if (file.extension() != TABLE_EXTENSION) continue;
        const std::string name = file.stem().string();
        // Names listed in _anyCultureFiles are kept apart, so that "any.bytes" is read for every
        // culture but not offered as one.
        auto& names = Has(_anyCultureFiles, name) ? _loadedAnyCultureFiles : _supportedCultures;
        if (!Has(names, name)) names.push_back(name);
    }
}
