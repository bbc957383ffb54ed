/*
 * Gathers the texts of one or more JSON files into a single table and refuses a code that turns up
 * twice. Add walks a file through the parser's callback and hands each text to AddText, which
 * checks it and stores it under its code in upper case. AddText's errors do not say which text
 * they mean, so Add puts the file and the code in front.
 */
#include "text_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "utils/localization/text_placeholders.h"

void TextTableBuilder::Add(const std::string& file, std::string_view json) {
    using Json = nlohmann::json;
    using Event = Json::parse_event_t;

    // The texts are taken while parsing, since the parsed object would hide a code that the file holds twice.
    std::string code;
    // Depth 0 is the file's outermost value and depth 1 is what stands in it, so {"A": {"B": "x"}}
    // is refused at its inner brace.
    const auto take = [&](int depth, Event event, const Json& value) {
        if (event == Event::key) {
            code = value.get<std::string>();
        } else if (depth == 1 && value.is_string()) {
            AddText(file, code, value.get<std::string>());
        } else if (depth > 0) {
            throw std::invalid_argument("its value is not a text");
        } else if (event != Event::object_start && event != Event::object_end) {
            // Neither handler below catches a runtime_error, so this one, which names the file
            // already, passes unchanged.
            throw std::runtime_error(fmt::format("{}: expected an object of code to text", file));
        }
        return true;
    };
    try {
        std::ignore = Json::parse(json, take, true, true);
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(fmt::format("{}: \"{}\": {}", file, code, error.what()));
    } catch (const Json::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
    }
}

void TextTableBuilder::AddText(const std::string& file, const std::string& code, const std::string& text) {
    if (code.empty() || !std::ranges::all_of(code, [](char c) { return c >= ' ' && c <= '~'; })) {
        throw std::invalid_argument("a code is one or more ASCII characters");
    }
    PlaceholdersOf(text);

    std::string key = code;
    // Codes that differ in case alone are the same: "Play" and "PLAY" collide.
    std::ranges::transform(key, key.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    if (const auto [first, isNew] = _fileOfCode.emplace(key, file); !isNew) {
        throw std::invalid_argument(fmt::format("this code is already in {}", first->second));
    }
    _table.emplace(std::move(key), text);
}
