#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "utils/localization/text_expression.h"

// Any expression against a small table whose texts have placeholders of every kind. The only error allowed is the
// documented one, for a placeholder without its parameter.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::map<std::string, std::string, std::less<>> table = {
        {"A", "Hello {0}!"}, {"B", "{0} and {1}"}, {"C", "{0:0.0}"}, {"D", "plain"}, {"E", "{{x}} {0,5}"}};
    const TextExpression::Lookup lookup = [](std::string_view code) {
        for (const auto& [key, text] : table) {
            if (key.size() == code.size() && std::equal(key.begin(), key.end(), code.begin(), [](char a, char b) {
                    return a == std::toupper(static_cast<unsigned char>(b));
                })) {
                return text;
            }
        }
        return "TNF:(" + std::string(code) + ")";
    };
    try {
        TextExpression::Evaluate(std::string_view(reinterpret_cast<const char*>(data), size), lookup);
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
