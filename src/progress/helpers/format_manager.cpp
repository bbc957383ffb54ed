/*
 * Turns ints into text once and hands out the stored text afterwards, from a component that is
 * found or created on demand.
 */
#include "progress/helpers/format_manager.h"

#include "engine/core/statics.h"
#include "engine/reflection/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

REGISTER_TYPE(FormatManager) {}

Ref<FormatManager> FormatManager::Instance() {
    struct Current {
        Ref<FormatManager> instance;
    };
    Ref<FormatManager>& instance = Static<Current>().instance;
    if (!instance) instance = FindComponent<FormatManager>();
    if (!instance) instance = SceneObject::Create("FormatManager")->AddComponent<FormatManager>();
    return instance;
}

const std::string& FormatManager::FormatNumber(int number) {
    std::string& text = _numbers[number];
    // An empty text means a new entry. References handed out stay valid while the map grows.
    if (text.empty()) text = std::to_string(number);
    return text;
}
