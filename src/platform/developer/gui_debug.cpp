/*
 * Appends lines to a text held by one component, which each call looks up and creates when the
 * search finds none.
 */
#include "platform/developer/gui_debug.h"

#include "engine/reflection/describe.h"
#include "engine/scene/scene_object.h"

REGISTER_TYPE(GUIDebug) {}

Ref<GUIDebug> GUIDebug::Instance() {
    if (const auto found = FindComponent<GUIDebug>()) return found;
    return SceneObject::Create("GUIDebug")->AddComponent<GUIDebug>();
}

void GUIDebug::Log(const std::string& message) { Instance()->_debugString += "\n " + message; }
