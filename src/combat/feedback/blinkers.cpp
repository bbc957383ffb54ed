/*
 * Flashes renderers by writing a float property on the material of each one that the configs
 * yield. Blink starts a routine that writes _strength and 0 in turn, and StopBlinking ends the
 * routine and writes the 0 that it may still owe.
 */
#include "combat/feedback/blinkers.h"

#include "combat/characters/body_parts.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(BlinkConfig) {
    FIELD(renderer);
    FIELD(body);
    FIELD(property);
}

REGISTER_TYPE(Blinker) {
    FIELD(_blinkInterval);
    FIELD(_strength);
    FIELD(_blinkObjs);
    METHOD(Blink);
    METHOD(SetBlinkColor);
}

REGISTER_TYPE(SpriteBlinker) {
    BASE(Blinker);
    METHOD(StopBlinkNow);
}

REGISTER_TYPE(ParticleBlinker) { BASE(Blinker); }

std::vector<Ref<Renderer>> BlinkConfig::Renderers() const {
    std::vector<Ref<Renderer>> all;
    if (renderer) all.push_back(renderer);
    if (body) std::ranges::copy(BodyParts::Renderers(*body), std::back_inserter(all));
    return all;
}

void Blinker::Blink(bool looping) {
    if (!IsActiveAndEnabled()) return;
    // Two routines running at once would write the same property out of step, so the old one ends
    // first.
    _blinkRoutine.Stop();
    _blinkRoutine = StartRoutine(Flash(looping));
}

// The first flash shows without a wait. At an interval of 0.05 a loop repeats every 0.1 seconds,
// half of it lit.
Routine Blinker::Flash(bool looping) {
    do {
        SetFlash(_strength);
        co_await Seconds(_blinkInterval);
        SetFlash(0);
        co_await Seconds(_blinkInterval);
    } while (looping);
}

// The body may live on elsewhere, as a dead boss's does, and must not stay white.
void Blinker::OnDisable() { StopBlinking(); }

void Blinker::SetFlash(float strength) {
    for (const BlinkConfig& config : _blinkObjs) {
        for (const auto& renderer : config.Renderers()) renderer->GetMaterial()->SetFloat(config.property, strength);
    }
}

void Blinker::SetBlinkColor(int index) {
    const Color color = index == 0 ? Color::White : Color::Red;
    for (const BlinkConfig& config : _blinkObjs) {
        for (const auto& renderer : config.Renderers()) renderer->GetMaterial()->SetColor("_BlinkColor", color);
    }
}

void Blinker::StopBlinking() {
    _blinkRoutine.Stop();
    SetFlash(0);
}

// The colour lasts in the material, so a red set earlier would tint the next flash if it were not
// put back.
void SpriteBlinker::StopBlinkNow() {
    StopBlinking();
    SetBlinkColor(0);
}
