#pragma once

#include <string>
#include <string_view>

class TextUtils {
public:
    // Capitalises each word, for building text codes from names: "rankUp" gives "RankUp".
    static std::string GetFirstLetterUpperCase(std::string_view text);
};
