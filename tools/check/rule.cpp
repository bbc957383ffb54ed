/*
 * Collects the rules that CheckRule objects register as they are constructed and runs them in
 * order of name, so that an exception ends only the rule that threw it.
 */
#include "check/rule.h"

#include <map>

#include "engine/core/log.h"

namespace {
std::multimap<std::string, CheckRule::Check>& Rules() {
    // Built on first use, because rules in other files register during static initialisation,
    // whose order between files is not fixed. Rules that share a name are all kept.
    static std::multimap<std::string, CheckRule::Check> rules;
    return rules;
}
}  // namespace

CheckRule::CheckRule(std::string name, Check check) { Rules().emplace(std::move(name), check); }

void CheckRule::RunAll(const Content& content) {
    for (const auto& [name, check] : Rules()) {
        try {
            check(content);
        } catch (const std::exception& error) {
            Log::Error("the rule \"{}\" could not go on: {}", name, error.what());
        }
    }
}
