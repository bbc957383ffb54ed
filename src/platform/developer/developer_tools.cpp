/*
 * Lists the fields of two data assets for reflection; their accessors are inline in the header.
 */
#include "platform/developer/developer_tools.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(PowerShellLocalizerConfig) {
    FIELD(_sheetsUrl);
    FIELD(_numColumns);
    FIELD(_maxTabsPerBatch);
    FIELD(_ignoreFileDeletion);
    FIELD(_gids);
}

REGISTER_TYPE(FavoriteList) { FIELD(Favorites); }
