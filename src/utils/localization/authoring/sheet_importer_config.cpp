/*
 * Registers the private settings of a sheet and of a sheet collection for reflection.
 */
#include "utils/localization/authoring/sheet_importer_config.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(SheetImporterConfig) {
    FIELD(_sheetKey);
    FIELD(_isContextual);
    FIELD(_separateSheetsPerFolder);
}

REGISTER_TYPE(SheetCollectionImporterConfig) { FIELD(_sheets); }
