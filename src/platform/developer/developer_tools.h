#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

// Where the text import tool finds the online text sheet. The game does not read it.
class PowerShellLocalizerConfig : public Asset {
public:
    static void Describe(TypeInfo<PowerShellLocalizerConfig>& type);

    const std::string& SheetsUrl() const { return _sheetsUrl; }
    int NumColumns() const { return _numColumns; }
    int MaxTabsPerBatch() const { return _maxTabsPerBatch; }
    bool IgnoreFileDeletion() const { return _ignoreFileDeletion; }
    const std::vector<std::string>& Gids() const { return _gids; }

private:
    std::string _sheetsUrl;
    int _numColumns = 0;
    int _maxTabsPerBatch = 0;
    bool _ignoreFileDeletion = false;
    std::vector<std::string> _gids;
};

// A developer's list of assets to hand. The game does not read it.
class FavoriteList : public Asset {
public:
    static void Describe(TypeInfo<FavoriteList>& type);

    void RemoveObj(const Ref<Asset>& object) { std::erase(Favorites, object); }

    std::vector<Ref<Asset>> Favorites;
};
