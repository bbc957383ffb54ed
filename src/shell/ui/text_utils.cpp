/*
 * Cuts text at spaces, raises the first letter of each word and joins the words again.
 */
#include "shell/ui/text_utils.h"

#include "engine/text/utf8.h"

std::string TextUtils::GetFirstLetterUpperCase(std::string_view text) {
    std::vector<std::string> words = Split(text, ' ');
    for (std::string& word : words) {
        // Decoding first keeps a letter of several bytes, such as é, whole.
        const std::u32string letters = DecodeUtf8(word);
        if (!letters.empty()) word = ToUpper(EncodeUtf8(letters.substr(0, 1))) + EncodeUtf8(letters.substr(1));
    }
    return Join(words, " ");
}
