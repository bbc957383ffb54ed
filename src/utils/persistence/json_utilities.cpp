/*
 * Lays out JSON anew by copying it token by token, without parsing or validating it. Whitespace
 * between tokens is dropped and quoted text is copied whole. The nesting level and the inline flag
 * decide what separates the tokens.
 */
#include "utils/persistence/json_utilities.h"

#include "engine/core/application.h"
#include "engine/system/date_time.h"
#include "utils/persistence/file_adapter.h"

namespace JsonUtilities {
namespace {

bool IsIgnored(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool Opens(char c) { return c == '{' || c == '['; }
bool Closes(char c) { return c == '}' || c == ']'; }

// Whether the container whose content starts here closes soon, with nothing nested in it.
bool FitsOnOneLine(std::string_view content) {
    // Counts characters other than whitespace: 39 before the closing bracket still fit, and the
    // 40th ends the search.
    int count = 0;
    for (const char c : content) {
        if (Closes(c)) return true;
        if (Opens(c) || (!IsIgnored(c) && ++count >= MAX_INLINE_CHARS)) return false;
    }
    return false;
}

// The length of the quoted text at the start, quotes included.
size_t QuotedLength(std::string_view json) {
    for (size_t i = 1; i < json.size(); ++i) {
        if (json[i] == '"') return i + 1;
        // Steps over the escaped character, so that \" does not end the text.
        if (json[i] == '\\') ++i;
    }
    // A text with no closing quote takes all the rest.
    return json.size();
}

}  // namespace

std::string DEBUG_FOLDER() { return Application::Settings().home + "/JsonDebug/"; }

// With a tab as indentation, {"a":[1,2]} spreads the object over three lines, the middle one being
// a tab and then "a": [ 1, 2 ].
std::string FormatAsJson(std::string_view rawJson, std::string_view indentation) {
    std::string out;
    int level = 0;
    bool isInline = false;
    const auto separate = [&] {
        if (isInline) {
            out += ' ';
        } else {
            NewIdentation(out, level, indentation);
        }
    };

    while (!rawJson.empty()) {
        const char c = rawJson.front();
        // Outside quotes a token is one character, so a number is copied digit by digit.
        const std::string_view token = rawJson.substr(0, c == '"' ? QuotedLength(rawJson) : 1);
        rawJson.remove_prefix(token.size());
        if (IsIgnored(c)) continue;

        if (Closes(c)) {
            // Lowered before the line break, so the bracket lines up with the line that opened it.
            // An inline container never raised the level.
            if (!isInline) --level;
            separate();
            // Cleared only after the space is added; a comma after the container then starts a new
            // line again.
            isInline = false;
        }
        out += token;
        if (Opens(c)) {
            // The opening bracket is already removed, so rawJson starts at the content.
            isInline = FitsOnOneLine(rawJson);
            if (!isInline) ++level;
        }
        if (Opens(c) || c == ',') separate();
        if (c == ':') out += ' ';
    }
    return out;
}

void NewIdentation(std::string& builder, int level, std::string_view indentation) {
    builder += '\n';
    for (int i = 0; i < level; ++i) builder += indentation;
}

void LogToJsonFile(std::string_view rawJson, std::string_view prefix, std::string_view suffix) {
    // Prefix "a" and suffix "b" give "a_", the time and "_b"; an empty one leaves out its
    // underscore as well.
    std::string name = std::to_string(DateTime::Now().ToFileTime());
    if (!prefix.empty()) name = std::string(prefix) + "_" + name;
    if (!suffix.empty()) name.append("_").append(suffix);
    FileAdapter::SaveHasUTF8(DEBUG_FOLDER() + name + ".json", FormatAsJson(rawJson, "\t"));
}

}  // namespace JsonUtilities
