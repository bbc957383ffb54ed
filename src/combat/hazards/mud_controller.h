#pragma once

#include <vector>

#include "engine/audio/sound_path.h"
#include "engine/scene/component.h"

// Slows the characters who are in it. Slowings do not add up: leaving any mud gives full speed back.
class MudController : public Component {
public:
    static void Describe(TypeInfo<MudController>& type);
    // Of whatever moves this character: its movement controller or else its AI. False when neither does.
    static bool SetSpeedOf(SceneObject& character, float multiplier);

    // For a zone whose strength is set when it is spawned. Mud keeps that of its template.
    virtual void Setup(float /*multiplier*/) {}

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDestroy() override;

    float speedMultiplier = 1;
    SoundPath _onEnterSound;
    std::vector<Ref<SceneObject>> _affected;
};
