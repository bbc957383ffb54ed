#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "utils/localization/authoring/sheet_importer_config.h"

class IQevLocalizationInterpreter;

// An asset that provides contextual tables from a folder of its own.
class BaseLocalizationAdditionalTable : public Asset {
public:
    virtual int GetAdditionalContextsCount() const = 0;
    virtual std::string GetAdditionalContext(int index) const = 0;
    virtual bool HasContext(std::string_view context) const = 0;
    // The folder, ending in "/", under which each of its contexts has a sub-folder.
    virtual std::string GetFilesPath() const = 0;
};

// Which cultures the game offers and where their tables lie: the asset "QevLocalizationConfig". Indices out of range
// throw std::out_of_range.
class QevLocalizationConfig : public Asset {
public:
    static constexpr std::string_view DEFAULT_CULTURE_LANG_CODE = "en";
    // What a cooked table's file has after its resource path.
    static constexpr std::string_view TABLE_EXTENSION = ".bytes";

    static void Describe(TypeInfo<QevLocalizationConfig>& type);

    std::string DefaultCulture() const { return std::string(DEFAULT_CULTURE_LANG_CODE); }
    bool AppendDefaultCulture() const { return _appendDefaultCulture; }
    const std::string& FilesPathRoot() const { return _filesPath; }
    const std::string& TextNotFindedFormat() const { return _textNotFindedFormat; }
    const std::string& StoredSettingsCurrentCultureProperty() const { return _storedSettingsCurrentCultureProperty; }
    const SheetCollectionImporterConfig& ImportationConfig() const { return _importationConfig; }

    std::vector<std::string> PossibleCulturesToArray() const { return _supportedCultures; }
    int CulturesCount() const { return static_cast<int>(_supportedCultures.size()); }
    const std::string& GetCultureCode(int index) const { return _supportedCultures.at(index); }
    // -1 for a culture that is not supported.
    int GetCultureCodeIndex(std::string_view code) const;
    bool ContainsCulture(std::string_view code) const { return GetCultureCodeIndex(code) >= 0; }
    // The system's language if it is supported, else "en", else the first supported culture, else "".
    std::string SystemDefaultCulture() const;
    std::shared_ptr<IQevLocalizationInterpreter> CreateCultureInterpreter(const std::string& code);

    int AdditionalTablesCount() const { return static_cast<int>(_additionalTables.size()); }
    Ref<BaseLocalizationAdditionalTable> GetAdditionalTable(int index) const { return _additionalTables.at(index); }
    int LoadedAnyCultureFilesCount() const { return static_cast<int>(_loadedAnyCultureFiles.size()); }
    const std::string& GetLoadedAnyCultureFile(int index) const { return _loadedAnyCultureFiles.at(index); }

    // The contexts in the tables' own folder, then those of the additional tables. Past the end the name is "".
    int LoadedContextsCount() const;
    std::string GetLoadedContextName(int index) const;
    void EDITOR_SetLoadedContext(std::vector<std::string> contexts) { _loadedContextsFolders = std::move(contexts); }

    // The resource path of a table; nothing for a context that nobody provides. No context means the main table.
    std::optional<std::string> GetFilesPath(const std::string& language, const std::string& context = "") const;
    // Replaces the lists of cultures and of "any" tables by the names of the tables that exist.
    void ReloadSupportedFiles();

private:
    bool _appendDefaultCulture = true;
    SheetCollectionImporterConfig _importationConfig;
    std::vector<Ref<BaseLocalizationAdditionalTable>> _additionalTables;
    std::string _textNotFindedFormat = "TNF:({0})";
    std::string _filesPath = "Localizations/";
    std::string _storedSettingsCurrentCultureProperty = "CULTURE";
    std::vector<std::string> _anyCultureFiles = {"any"};
    std::vector<std::string> _supportedCultures;
    std::vector<std::string> _loadedAnyCultureFiles;
    std::vector<std::string> _loadedContextsFolders;
};
