#pragma once

#include "engine/audio/sound_path.h"
#include "engine/core/wired_event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"

class Image;
class Sprite;

// The base of buttons, toggles, sliders and the like: whether it can be used, and the motion and sound with which it
// answers. The motion is applied only while drawing, so it never fights a tween of the object's scale or colour.
//
// A control that is not interactable still gets its pointer events; a subclass may act on them.
class Control : public Component, public PointerHandler {
public:
    static void Describe(TypeInfo<Control>& type);

    // The control's own flag. While it is off, the control is drawn dimmed.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Whether it acts right now: its flag is on, it is active, and no canvas group forbids it.
    bool IsUsable() const;
    // The image on the control's own object.
    Ref<Image> GetImage() const;

    // How the object and all below it are to be drawn at this moment.
    float DrawnScale() const { return _scale; }
    Color DrawnTint() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnFieldsChanged() override { ShowAvailability(); }

protected:
    // `squash` is how far the control gives under a press, as a part of its size.
    explicit Control(float squash = 0.07f) : _squash(squash) {}

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void PlaySound() const;
    // For a press on a control that is not interactable; silent unless content names a sound.
    void PlayRefusedSound() const;

private:
    void ShowAvailability();
    float WantedScale() const;

    bool _interactable = true;
    float _squash;
    SoundPath _sound{"event:/Interface/Click"};
    SoundPath _refusedSound;
    Ref<Sprite> _disabledSprite;
    Color _disabledTint{0.62f, 0.6f, 0.72f, 1};

    int _presses = 0;
    int _hovers = 0;
    float _scale = 1;
    float _scaleSpeed = 0;
};
