#pragma once

#include "combat/characters/push_controller.h"
#include "engine/scene/component.h"

class CharacterDataController;
class CharacterSheet;
class Rigidbody;
class TargetManager;

// Moves a character's body: where the stick points or, while pushes last or moving is forbidden, where they carry it.
class CharacterMovementController : public Component {
public:
    static void Describe(TypeInfo<CharacterMovementController>& type);

    void OnLoadCharacter(Ref<CharacterSheet> sheet);

    // The stick, as it is: half way is half speed.
    void SetMovementDirection(Vec2 direction);
    void UpdateMovementState();
    // A push the way the character last moved.
    std::shared_ptr<PushData> Dash();

    float CharacterSpeed() const { return _characterSpeed; }
    void SetCharacterSpeed(float speed) { _characterSpeed = speed; }
    void IncreaseBaseSpeed(float amount) { _characterSpeed *= 1 + amount; }
    // For mud and traps.
    float SpeedMultiplier() const { return speedMultiplier; }
    void SetSpeedMultiplier(float multiplier) { speedMultiplier = multiplier; }

    Vec2 Velocity() const;
    Vec2 MovementDirection() const { return _movementDirection; }
    Vec2 LastValidMovementDirection() const { return _lastValidMovementDirection; }
    bool Moving() const { return _moving; }
    PushController& Push() { return _push; }

private:
    void Update() override;

    Ref<CharacterDataController> _data;
    Ref<Rigidbody> _rigidBody;
    Ref<TargetManager> _target;
    Vec2 _movementDirection{1, 0};
    float speedMultiplier = 1;
    WiredEvent<Vec2> _onMove;
    float _characterSpeed = 6;
    float _dashForce = 20;
    float _dashTime = 0.5f;

    bool _moving = false;
    PushController _push;
    Vec2 _lastValidMovementDirection{1, 0};
};
