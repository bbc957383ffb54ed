/*
 * Checks texts and gathers the faults as lines instead of stopping at the first. An expression is
 * actually evaluated against the table; a translation is compared with English code by code, then
 * searched for codes that English lacks.
 */
#include "utils/localization/authoring/text_audit.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/text/utf8.h"
#include "utils/localization/authoring/text_placeholders.h"
#include "utils/localization/text_expression.h"

namespace TextAudit {

std::vector<std::string> FaultsOfExpression(std::string_view expression, const TextDictionary& table) {
    std::vector<std::string> faults;
    const auto lookup = [&](std::string_view code) {
        // The table's keys have to be in upper case, as the code is raised before the search.
        const auto found = table.find(ToUpper(code));
        if (found != table.end()) return found->second;
        faults.push_back(fmt::format("there is no text \"{}\"", code));
        // An empty text stands in for the missing one, so that evaluation can go on and meet
        // further missing codes.
        return std::string();
    };
    try {
        TextExpression::Evaluate(expression, lookup);
    } catch (const std::invalid_argument& error) {
        faults.push_back(fmt::format("\"{}\" cannot be filled in: {}", expression, error.what()));
    }
    return faults;
}

namespace {
std::vector<std::string> SortedTagsOf(std::string_view text) {
    std::vector<std::string> tags = TagsOf(text);
    // Sorted because a translation may put its tags in another order; how often each occurs still
    // counts.
    std::ranges::sort(tags);
    return tags;
}

bool IsLeftInEnglish(std::string_view translated, std::string_view english, const std::set<std::string>& mayStay) {
    if (translated != english) return false;
    return std::ranges::any_of(LatinWordsOf(english), [&](const std::string& word) {
        // One-letter words do not count: "5 x {0}" may stay as it is, while "OK" is a fault unless
        // mayStay has it.
        return word.size() > 1 && !mayStay.contains(ToUpper(word));
    });
}
}  // namespace

std::vector<std::string> FaultsOfTranslation(const TextDictionary& translation, const TextDictionary& english,
                                             const std::set<std::string>& mayStay) {
    std::vector<std::string> faults;
    // The checks form a chain, so a code gets only its first fault here. PlaceholdersOf throws for
    // a bad brace in a compared text, and that exception leaves the audit.
    for (const auto& [code, text] : english) {
        const auto translated = translation.find(code);
        if (translated == translation.end()) {
            faults.push_back(fmt::format("\"{}\" is not translated", code));
        } else if (PlaceholdersOf(translated->second) != PlaceholdersOf(text)) {
            faults.push_back(fmt::format("\"{}\" has other placeholders than \"{}\"", code, text));
        } else if (SortedTagsOf(translated->second) != SortedTagsOf(text)) {
            faults.push_back(fmt::format("\"{}\" has other tags than \"{}\"", code, text));
        } else if (IsLeftInEnglish(translated->second, text, mayStay)) {
            faults.push_back(fmt::format("\"{}\" is left in English: \"{}\"", code, text));
        }
    }
    for (const auto& [code, text] : translation) {
        if (!english.contains(code)) faults.push_back(fmt::format("\"{}\" does not exist in English", code));
    }
    return faults;
}

}  // namespace TextAudit
