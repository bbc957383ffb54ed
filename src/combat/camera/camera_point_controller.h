#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

class VirtualCamera;

// The point that the camera follows. It trails the player and leans a little towards what the player aims at. The view
// also leans, as far as it takes, so that the target and what is kept in view are not under the HUD.
class CameraPointController : public Component {
public:
    static void Describe(TypeInfo<CameraPointController>& type);

    // If it is a character, whatever it aims at becomes the secondary target.
    void SetTarget(Ref<SceneObject> target);
    void SetSecondaryTarget(Ref<SceneObject> target) { _secondaryTarget = target; }
    // Cuts to the main target.
    void TeleportToTarget();
    // Opens the lens up to this size. It never closes.
    void SetSize(float size);
    // Keeps the view inside the place being played; empty lets it go anywhere.
    void SetBounds(std::optional<Rect> bounds);
    // A boss, an open portal: kept clear of the HUD while it is on the screen, active and alive. `size` is that of its
    // box, standing on its place.
    void KeepInView(Ref<SceneObject> object, Vec2 size);
    // The same with the box given about its place; one kept whole is never cut by the screen's edge (see `KeptBox`).
    void KeepInView(Ref<SceneObject> object, Rect around, bool isWhole = false);

private:
    void OnStart() override;
    void Update() override;
    Routine Teleport();
    // The view's lean, how far it opens, and whether it puts a boss off the screen, to take what matters out from under
    // the HUD.
    struct Framing {
        Vec2 lean{0, 0};
        float widening = 1;
        bool leftOut = false;
    };
    Framing ClearingLean(Vec2 destination) const;
    Routine OpenLens(float size);

    Ref<SceneObject> _mainTarget;
    Ref<SceneObject> _secondaryTarget;
    Ref<VirtualCamera> _CMcamera;
    std::vector<Ref<SceneObject>> _cameraTranforms;  // They come along on a teleport.
    float _targetAttractionForce = 0.2f;
    float _movementSpeed = 5;

    float _currentMovementSpeed = 5;
    RoutineHandle _lensRoutine;

    struct Kept {
        Ref<SceneObject> object;
        Rect around;  // Its box, about its place.
        bool isWhole;
    };
    std::vector<Kept> _keptInView;
    Vec2 _pull{0, 0};  // What of the point's place comes from what the player aims at.
    Vec2 _lean{0, 0};
    float _widening = 1;
    Framing _aimed;  // What the view eases towards.
};
