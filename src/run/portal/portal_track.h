#pragma once

#include "engine/scene/component.h"

// The arrow that circles the player and points to the portal, or to whatever else the level wants found.
class PortalTrack : public Component {
public:
    static void Describe(TypeInfo<PortalTrack>& type);

    void SetPortal(Ref<SceneObject> portalPosition) { _target = portalPosition; }
    void Show();
    void Hide();

private:
    void LateUpdate() override;

    Ref<SceneObject> _sprite;
    Ref<SceneObject> _pivot;  // Its right axis is turned to the target.

    Ref<SceneObject> _target;
    bool _showing = true;
};
