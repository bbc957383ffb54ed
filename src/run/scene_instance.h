#pragma once

#include "engine/core/statics.h"
#include "engine/scene/scenes.h"

// The one T of the loaded scenes, or empty. It is searched for only until it is found.
template <class T>
Ref<T> SceneInstance(Search search = Search::ActiveOnly) {
    struct Cache {
        Ref<T> instance;
    };
    Ref<T>& instance = Static<Cache>().instance;
    if (!instance) instance = FindComponent<T>(search);
    return instance;
}
