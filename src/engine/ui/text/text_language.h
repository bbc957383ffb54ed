#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

// The language of the texts on show, and the families that draw what a label's own font lacks, best first. Pango reads
// the language for the shapes of Chinese characters, which Japanese, Chinese and Korean draw apart, and for where a
// line may break.
struct TextLanguage {
    std::string tag = "en";  // BCP 47, such as "ja" or "zh-TW"
    std::vector<std::string> fallbacks{"Noto Sans", "Noto Sans Arabic", "Noto Sans Thai", "Noto Sans CJK JP",
                                       "WenQuanYi Micro Hei"};

    auto operator<=>(const TextLanguage&) const = default;
};

namespace TextLanguages {
const TextLanguage& Current();
// Whether the current language is written from the right, as Arabic is. Screens are then laid out from the right too.
bool ReadsFromRight();
// Every label follows at its next layout or drawing.
void Set(TextLanguage language);
// Counts the changes, so that a label can tell whether what it shaped is still in the current language.
uint32_t Version();
}  // namespace TextLanguages
