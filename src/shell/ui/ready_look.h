#pragma once

#include "engine/scene/component.h"

class Sprite;

// A button that opens what it costs looks like the screen's main action only while the player can pay for it;
// otherwise it stays pressable, to show what is missing, in a plain look.
class ReadyLook : public Component {
public:
    static void Describe(TypeInfo<ReadyLook>& type);

    // On the ReadyLook of this object, if it has one.
    static void Show(SceneObject& button, bool ready);

private:
    Ref<Sprite> _ready;
    Ref<Sprite> _notReady;
};
