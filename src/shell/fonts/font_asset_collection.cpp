/*
 * Registers the fields of the font pair and of the collection for reflection.
 */
#include "shell/fonts/font_asset_collection.h"

#include "engine/reflection/describe.h"
#include "engine/ui/font.h"

REGISTER_TYPE(FontEquivalency) {
    FIELD(_general);
    FIELD(_turkish);
}

REGISTER_TYPE(FontAssetCollection) { FIELD(_fonts); }
