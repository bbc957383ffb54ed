#pragma once

#include <string_view>

#include "engine/assets/resources.h"
#include "engine/core/ref.h"
#include "engine/core/statics.h"

// The one asset of type T, loaded from `path` at the first call and again whenever it is missing or was destroyed.
// Later calls cost one test, so it may be asked for at every hit.
template <class T>
Ref<T> CachedAsset(std::string_view path) {
    struct Cache {
        Ref<T> asset;
    };
    Ref<T>& asset = Static<Cache>().asset;
    if (!asset) asset = Resources::Load<T>(path);
    return asset;
}
