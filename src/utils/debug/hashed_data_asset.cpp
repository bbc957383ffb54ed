/*
 * Registers a numbered asset's fields for reflection and prints its name with its id.
 */
#include "utils/debug/hashed_data_asset.h"

#include "engine/reflection/describe.h"
#include "engine/text/format.h"

REGISTER_TYPE(HashedDataAsset) {
    FIELD(_ignoreFromExport);
    FIELD(_hashId);
}

std::string HashedDataAsset::ToString() const { return Format("{0}[{1}]", Name(), _hashId); }
