/*
 * Registers the group's fields and setters for reflection, and climbs an object's parents in
 * search of a group whose alpha is zero.
 */
#include "engine/ui/canvas_group.h"

#include "engine/reflection/describe.h"
#include "engine/scene/scene_object.h"

REGISTER_TYPE(CanvasGroup) {
    FIELD_AS("alpha", _alpha);
    FIELD_AS("interactable", _interactable);
    FIELD_AS("catchesTaps", _catchesTaps);
    METHOD(SetAlpha);
    METHOD(SetInteractable);
    METHOD(SetCatchesTaps);
}

bool CanvasGroup::IsFadedOut(const SceneObject& object) {
    // As GetComponentsInParent looks: the object itself, then the parents that are active of themselves.
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        // An inactive parent is passed over without ending the climb, so groups above it still
        // count; the starting object is looked at even when inactive.
        if (at != &object && !at->IsActiveSelf()) continue;
        for (const auto& component : at->ComponentList()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group && group->Alpha() == 0) return true;
        }
    }
    return false;
}
