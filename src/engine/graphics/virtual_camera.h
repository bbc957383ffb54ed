#pragma once

#include <optional>

#include "engine/scene/component.h"

class Camera;

// Steers a camera (by default the main one) after all late updates: it trails the followed object, sets the lens and
// shakes the view with smooth noise. Each time it is enabled it cuts to its target instead of panning there.
class VirtualCamera : public Component {
public:
    static void Describe(TypeInfo<VirtualCamera>& type);

    void SetFollow(Ref<SceneObject> target) { _follow = target; }
    // Half the height of the view, in units.
    float LensSize() const { return _lensSize; }
    void SetLensSize(float size) { _lensSize = size; }
    // The gain on the noise: at 1 the view strays by up to "noiseReach" units.
    float NoiseAmplitude() const { return _noiseAmplitude; }
    void SetNoiseAmplitude(float gain) { _noiseAmplitude = gain; }
    // Keeps the view inside this rectangle of the world, grown by "boundsMargin" on every side; along a side where that
    // is shorter than the view, the view is centred on it. The shake may still stray past it.
    void SetBounds(Rect bounds) { _bounds = bounds; }
    // Where the view, at that aspect and centred on `place`, comes to rest inside `bounds` so grown.
    Vec2 ConfinedTo(Vec2 place, const Rect& bounds, float aspect, float widening = 1) const;
    void ClearBounds() { _bounds.reset(); }
    // Where the view comes to rest when it follows `place`, before any lean, widened by `widening`.
    Vec2 RestingView(Vec2 place, float widening = 1) const;
    // Half the width and height of the view, in units, widened by `widening`.
    Vec2 HalfView(float widening = 1) const;
    // Opens the view by this factor over its lens size, on top of the lean.
    void SetWidening(float widening) { _widening = widening; }
    // Moves the view by this much after the bounds have had their say, as far past them as it takes.
    void SetLean(Vec2 lean) { _lean = lean; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    Ref<Camera> Steered() const;
    Vec2 Confined(Vec2 place, const Camera& camera) const;

    Ref<Camera> _camera;
    Ref<SceneObject> _follow;
    float _damping = 0;  // Seconds to close nearly all of the distance.
    float _lensSize = 5;
    // How far the view may show past the bounds, so that what stands at their edge is not at the screen's edge.
    float _boundsMargin = 0;
    float _noiseAmplitude = 0;
    float _noiseReach = 0.15f;
    float _noiseFrequency = 18;
    bool _cut = true;
    Vec2 _lean{0, 0};
    float _widening = 1;
    Vec2 _laidLean{0, 0};  // What of the lean stands in its own place, when it steers the camera that it is on.
    std::optional<Rect> _bounds;
};
