/*
 * Plans one job per folder of texts: the sources are grouped by folder first, and each group's job
 * merges its files, serializes the table and writes it.
 */
#include <map>

#include "cook/cooker.h"
#include "utils/localization/authoring/text_table_builder.h"
#include "utils/localization/qev_localization_config.h"
#include "utils/localization/serialization_adapter.h"

namespace fs = std::filesystem;

// Each folder under text/ becomes one table: text/en/*.json is Localizations/en, and text/Tutorial/en/*.json is the
// English table of the context "Tutorial".
REGISTER_COOKER(TextTables) {
    std::map<fs::path, std::vector<fs::path>> sourcesOfTable;
    for (const fs::path& source : plan.Sources("text", ".json")) {
        sourcesOfTable[source.parent_path().lexically_relative("text")].push_back(source);
    }

    for (const auto& entry : sourcesOfTable) {
        const auto run = [table = entry.first, sources = entry.second](const CookContext& cook) {
            // A file right under text/ has "." for its table. Throwing here rather than while
            // planning fails that one job and lets the others go on.
            if (table == ".") throw std::runtime_error(sources.front().string() + " belongs in a culture's folder");
            TextTableBuilder builder;
            for (const fs::path& source : sources) builder.Add(source.string(), cook.Read(source));
            const std::vector<uint8_t> bytes = SerializationAdapter::Serialize(builder.Table());
            // += joins the extension to the last part of the path, where / would start a new one.
            cook.Write("Localizations" / table += QevLocalizationConfig::TABLE_EXTENSION, std::string(bytes.begin(), bytes.end()));
        };
        plan.Add({.inputs = entry.second, .version = 1, .run = run, .name = ("text" / entry.first).string()});
    }
}
