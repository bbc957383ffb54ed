#pragma once

#include "engine/scene/component.h"
#include "progress/helpers/wired_events.h"

class Button;
class Image;
class SceneObject;
class TextMeshLocalizer;

// The button on the map that cycles through the difficulties the player has opened. It stays hidden while there is
// only one.
class DifficultySwitch : public Component {
public:
    static void Describe(TypeInfo<DifficultySwitch>& type);

    void RefreshContainer();

    WiredEventVoid OnClick;  // After each switch.

private:
    void OnEnable() override;
    void OnStart() override;
    void Switch();
    void ShowBaseDifficulty();

    Ref<Button> _button;
    Ref<Image> _bg;
    Ref<Image> _icon;
    Ref<TextMeshLocalizer> _text;
    Ref<SceneObject> _container;
};
