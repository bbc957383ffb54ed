#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "events/semaphores/semaphore.h"

class Animator;
class CharacterDataController;
class CharacterSheet;
class EvasionController;
class OrderableSpriteEntity;
class Rigidbody;
class SpriteRenderer;
class TargetManager;

// Drives a character's body: turns it towards the aim, tells its animator what the character is doing, makes the
// player's footsteps and flickers while the character cannot be hurt.
class CharacterAnimationController : public Component {
public:
    static void Describe(TypeInfo<CharacterAnimationController>& type);

    // Dresses the body as the sheet's character.
    void SetAnimator(Ref<CharacterSheet> sheet);
    // Takes over another body.
    void SetAnimator(Ref<CharacterSheet> sheet, Ref<SpriteRenderer> renderer, Ref<Animator> animator);

    void SetMoveVelocity(Vec2 velocity);
    void Hit();
    void Crit();
    // Also lets go of the body, which plays its clip to the end whatever becomes of the character.
    void Death();
    void StartAttack();
    void AttackLoop();
    void EndAttack();
    void StartEvasion();
    void StopEvasion();
    void Revive(Ref<CharacterSheet> sheet);

    // Flickers a renderer, and leaves it visible. The body's renderer stands for all of its parts.
    void StartInvincibilityAnimation(Ref<SpriteRenderer> renderer, float duration);
    Routine InvincibilityAnimation(Ref<SpriteRenderer> renderer, float duration);

    // Whether it faces left.
    bool FlipX() const { return _flipX; }
    const Ref<Animator>& GetAnimator() const { return _animator; }
    // The torso. To tint or hide the character, use BodyRenderers.
    const Ref<SpriteRenderer>& GetSpriteRenderer() const { return _spriteRenderer; }
    std::vector<Ref<SpriteRenderer>> BodyRenderers() const;

    // The facing is kept while this is blocked.
    Semaphore CanFlipX;

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    void ListenAsPlayer();
    void Face(bool left);
    void LetGoOfBody();
    Routine Footsteps();

    Ref<CharacterDataController> _data;
    bool _shouldFlipX = true;
    bool _flipX = false;
    bool _isBoss = false;
    Ref<Rigidbody> _rigidbody2D;
    Ref<TargetManager> _targetManager;
    Ref<EvasionController> _evasionController;
    float _intervalSteps = 0.25f;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Animator> _animator;
    float _movementAnimationTolerance = 0.1f;
    Ref<OrderableSpriteEntity> _orderableSpriteEntity;  // Its second entry is the held weapon.
    float _anglePercentage = 0.75f;                     // The aim, in turns counter-clockwise from straight up.

    Ref<SceneObject> _facing;
    // Where the body hung before Death let go of it.
    Ref<SceneObject> _bodyHolder;
    Vec3 _originalSpritePosition{};
    Vec3 _originalSpriteScale{1, 1, 1};
};
