#pragma once

#include "engine/scene/component.h"

// Fades, or shuts off, all the UI on and below its object. Fading alone does not stop anything from catching taps.
class CanvasGroup : public Component {
public:
    static void Describe(TypeInfo<CanvasGroup>& type);

    // Whether a group on the object or on an object above it has faded it out whole. It collects nothing, as the HUD
    // asks it of its parts every frame.
    static bool IsFadedOut(const SceneObject& object);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    // When false, the controls below still catch taps but do not act on them.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // When false, taps fall through to what lies behind.
    bool CatchesTaps() const { return _catchesTaps; }
    void SetCatchesTaps(bool catches) { _catchesTaps = catches; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _catchesTaps = true;
};
