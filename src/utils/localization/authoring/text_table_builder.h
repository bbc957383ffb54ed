#pragma once

#include "utils/persistence/nrbf/nrbf_codec.h"

// Merges the source files of one culture into its table.
class TextTableBuilder {
public:
    // Adds a flat JSON object of code to text. Throws, naming the file and the code, for anything else, for a code that
    // is already taken (whatever its case) and for a bad placeholder.
    void Add(const std::string& file, std::string_view json);

    // The texts by upper-case code.
    const TextDictionary& Table() const { return _table; }

private:
    void AddText(const std::string& file, const std::string& code, const std::string& text);

    TextDictionary _table;
    TextDictionary _fileOfCode;
};
