#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Renderer;

// What flashes: one renderer, or every part of a body.
struct BlinkConfig {
    static void Describe(TypeInfo<BlinkConfig>& type);

    std::vector<Ref<Renderer>> Renderers() const;

    Ref<Renderer> renderer;
    Ref<SceneObject> body;
    std::string property = "_BlinkStrength";  // The material's parameter that is switched between 1 and 0.
};

// Flashes renderers on and off, once or until it is stopped. Each renderer has a material of its own for it.
class Blinker : public Component {
public:
    static void Describe(TypeInfo<Blinker>& type);

    // Starts again from the flash. Does nothing while disabled.
    void Blink(bool looping);
    // White for 0, else red.
    void SetBlinkColor(int index);

protected:
    void StopBlinking();

private:
    void OnDisable() override;
    Routine Flash(bool looping);
    void SetFlash(float strength);

    float _blinkInterval = 0.05f;
    float _strength = 1;  // A big body that is hit all the time wants less.
    std::vector<BlinkConfig> _blinkObjs;
    RoutineHandle _blinkRoutine;
};

// The blinker of a character's sprites.
class SpriteBlinker : public Blinker {
public:
    static void Describe(TypeInfo<SpriteBlinker>& type);

    // Leaves the sprites plain, and the next flash white.
    void StopBlinkNow();
};

// The blinker of particles.
class ParticleBlinker : public Blinker {
public:
    static void Describe(TypeInfo<ParticleBlinker>& type);
};
