#pragma once

#include <vector>

#include "enemies/power_ups/runtime_power_up.h"
#include "engine/core/wired_event.h"
#include "engine/scene/component.h"

class Button;
class CanvasGroup;
class Image;
class Label;

// One offer in the choice of power-ups.
class PowerUpCard : public Component {
public:
    static void Describe(TypeInfo<PowerUpCard>& type);

    // Shows the offer, and slaps the card down.
    void InitializeCardInfo(const RuntimePowerUp& powerUp);
    void SetAlpha(float alpha, bool catchTaps);
    void ResetTransformScale();
    const RuntimePowerUp& PowerUp() const { return _powerUp; }

    WiredEvent<Ref<PowerUpData>> OnPowerUpSelected;

private:
    void OnDisable() override;
    void OnClick();

    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _icon;
    Ref<Label> _titleText;
    Ref<Label> _descriptionText;
    Ref<Button> _button;
    Ref<SceneObject> _weaponAffectedContainer;
    // One for each fire mode. A mark strikes out a kind of weapon that the power-up does nothing for.
    std::vector<Ref<SceneObject>> _weaponAffectedList;

    RuntimePowerUp _powerUp;
};
