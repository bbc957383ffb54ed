#pragma once

#include "engine/scene/component.h"

// Saves a screenshot in the home folder whenever `_takePicture` is set, by content or by an animation.
class ScreenShoter : public Component {
public:
    static void Describe(TypeInfo<ScreenShoter>& type);

    // Asks for a picture at this object's next frame.
    void TakePicture() { _takePicture = true; }

private:
    void Update() override;

    bool _takePicture = false;
    std::string _file = "ss";
};
