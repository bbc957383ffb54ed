/*
 * Parses each source file and puts its texts into one table under upper-case codes. A failure is
 * thrown on with its place, but the texts added before it stay in the table.
 */
#include "utils/localization/authoring/text_table_builder.h"

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/text/utf8.h"
#include "utils/localization/authoring/text_placeholders.h"

void TextTableBuilder::Add(const std::string& file, std::string_view json) {
    std::string place = file;
    try {
        const Json texts = Json::Parse(json, Json::RepeatedKeys::Reject);
        for (const auto& [code, text] : texts.AsObject()) {
            place = fmt::format("{}: \"{}\"", file, code);
            AddText(file, code, text.AsString());
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
    }
}

void TextTableBuilder::AddText(const std::string& file, const std::string& code, const std::string& text) {
    if (IsBlank(code)) throw std::invalid_argument("a code cannot be blank");
    // Called for its exception on a bad brace; the numbers are not needed.
    PlaceholdersOf(text);

    const std::string key = ToUpper(code);
    // Codes that differ only in case collide here, as "Play" and "PLAY" share a key, and the
    // message names the file that came first.
    if (const auto [first, isNew] = _fileOfCode.emplace(key, file); !isNew) {
        throw std::invalid_argument("this code is already in " + first->second);
    }
    _table.emplace(key, text);
}
