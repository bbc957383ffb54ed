#pragma once

#include <string>
#include <vector>

template <class T>
class TypeInfo;

// How one source sheet of translations is to be imported. It is for authoring tools; the running game never reads it.
class SheetImporterConfig {
public:
    static void Describe(TypeInfo<SheetImporterConfig>& type);

    const std::string& SheetKey() const { return _sheetKey; }
    bool IsContextual() const { return _isContextual; }
    bool SeparateSheetsPerFolder() const { return _separateSheetsPerFolder; }

private:
    std::string _sheetKey;
    bool _isContextual = false;
    bool _separateSheetsPerFolder = false;
};

class SheetCollectionImporterConfig {
public:
    static void Describe(TypeInfo<SheetCollectionImporterConfig>& type);

    int Count() const { return static_cast<int>(_sheets.size()); }
    const SheetImporterConfig& operator[](int index) const { return _sheets.at(index); }

private:
    std::vector<SheetImporterConfig> _sheets;
};
