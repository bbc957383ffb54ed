#pragma once

#include <vector>

#include "engine/scene/component.h"

class SpriteRenderer;
class StatsController;
struct VisualDamageInfo;

// How a body takes a hit: it is jolted and squashed, springs back, and flashes.
class DamageEffector : public Component {
public:
    static void Describe(TypeInfo<DamageEffector>& type);

    void AnimateDamage(Ref<StatsController> stats, const VisualDamageInfo& info);

    const std::vector<Ref<SpriteRenderer>>& RenderersToBlink() const { return _renderersToBlink; }
    void AddToRenderers(Ref<SpriteRenderer> renderer) { _renderersToBlink.push_back(renderer); }
    // Adds all of a body's parts.
    void AddBody(Ref<SceneObject> body);
    const Ref<SceneObject>& Pivot() const { return _pivot; }
    void SetPivot(Ref<SceneObject> pivot) { _pivot = pivot; }

private:
    void OnCreate() override;
    void OnDisable() override { EndFlash(); }
    void LateUpdate() override;
    void EndFlash();

    std::vector<Ref<SpriteRenderer>> _renderersToBlink;
    Ref<SceneObject> _body;   // Its parts flash too.
    Ref<SceneObject> _pivot;  // Moved in its x-z plane, which its parent lays onto the screen.

    bool _isShowingBlink = false;
    float _blinkTimer = 0;
    Ref<StatsController> _stats;
};
