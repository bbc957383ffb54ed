/*
 * Drives a character's animator from its aim, its velocity and the events of a fight. Update turns
 * the aim into facing, back view and drawing order, while the small event methods set triggers and
 * flags. On death the body is taken out of the character's hierarchy, and Revive puts it back;
 * _bodyHolder, the parent it came from, marks that it is out. Players also get portal, evasion and
 * footstep animation or effects, set up once in OnStart.
 */
#include "combat/characters/character_animation_controller.h"

#include "combat/characters/body_parts.h"
#include "combat/characters/character_data_controller.h"
#include "combat/characters/character_movement_controller.h"
#include "combat/characters/target_manager.h"
#include "combat/damage/stats_controller.h"
#include "enemies/evasions/evasion_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/message_router.h"
#include "engine/core/time.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflection/describe.h"
#include "progress/characters/character_sheet.h"
#include "progress/helpers/zephon_helpers.h"
#include "run/ground/tile_profiles.h"
#include "run/level/level_manager.h"
#include "run/ordering/orderable_sprite_entity.h"

namespace {
// Of a full turn to either side of straight up: within it the character shows its back.
constexpr float UpwardAim = 0.15f;
constexpr float StandingPollSeconds = 0.05f;
constexpr float FlickerSeconds = 0.1f;
// Well past the end of any common enemy's death clip.
constexpr float RemainsSeconds = 3;
}  // namespace

REGISTER_TYPE(CharacterAnimationController) {
    FIELD(_data);
    FIELD(_shouldFlipX);
    FIELD(_flipX);
    FIELD(_isBoss);
    FIELD(_rigidbody2D);
    FIELD(_targetManager);
    FIELD(_evasionController);
    FIELD(_intervalSteps);
    FIELD(_spriteRenderer);
    FIELD(_animator);
    FIELD(_movementAnimationTolerance);
    FIELD(_orderableSpriteEntity);
    FIELD(_anglePercentage);
    METHOD(SetMoveVelocity);
    METHOD(Hit);
    METHOD(Crit);
    METHOD(Death);
    METHOD(StartAttack);
    METHOD(AttackLoop);
    METHOD(EndAttack);
    METHOD(StartEvasion);
    METHOD(StopEvasion);
}

void CharacterAnimationController::OnStart() {
    if (_animator) _facing = BodyParts::Facing(_animator->Owner());
    if (_data && !_data->Stats()->IsEnemy()) ListenAsPlayer();
}

// Called only with _data set, which Footsteps relies on. The portal handlers read _animator when
// their message comes, so they follow a body swapped in by SetAnimator.
void CharacterAnimationController::ListenAsPlayer() {
    using namespace MessageTypes;
    if (_evasionController) {
        AddHandler(Bind(this, [this](const PlayerEnteredPortal&) { _animator->Play("EnterPortal"); }));
        AddHandler(Bind(this, [this](const OnFinishedSectionCameraTransition&) { _animator->Play("ExitPortal"); }));
        _evasionController->StartEvasion.AddListener(Bind(this, &CharacterAnimationController::StartEvasion));
        _evasionController->EndEvasionAnimation.AddListener(Bind(this, &CharacterAnimationController::StopEvasion));
    }
    if (_rigidbody2D) StartRoutine(Footsteps());
}

void CharacterAnimationController::OnDestroy() {
    // A body that was let go no longer hangs under its old parent, so it is destroyed here by
    // hand.
    if (!_bodyHolder.IsEmpty() && _animator) Destroy(&_animator->Owner());
}

void CharacterAnimationController::Update() {
    if (!_animator) return;
    if (_targetManager) {
        // A share of a full turn from straight up: 0.25 is straight left and 0.75 straight right,
        // hence the test against 0.5 below. Without a target manager the last value stays.
        _anglePercentage = ZephonHelpers::Angle360({0, 1}, ToVec2(_targetManager->TargetDirection())) / 360;
    }
    // While CanFlipX is held, _flipX keeps its last value too, and a death then still offsets the
    // body the way it faces.
    if (_shouldFlipX && CanFlipX.Free()) {
        _flipX = _anglePercentage < 0.5f;
        Face(_flipX);
    }

    // Straight up lies where the turn wraps round, so it takes two tests: 0.9 and 0.1 both count
    // as up, 0.2 does not.
    const bool aimsUp = _anglePercentage > 1 - UpwardAim || _anglePercentage < UpwardAim;
    if (_orderableSpriteEntity) _orderableSpriteEntity->OrderableSpriteRenderers().at(1).PositionOffset = aimsUp ? -1 : 1;
    if (!_isBoss) _animator->SetFloat("Side", aimsUp ? 1 : 0);
    // Sets "Speed" anew each frame, so for a character with a movement controller a value set from
    // elsewhere lasts until the next Update.
    if (_data && _data->Movement()) SetMoveVelocity(_data->Movement()->Velocity());
}

// Mirrors all that hangs under "Facing" by the sign of its scale, or just the one sprite where the
// body has no such child.
void CharacterAnimationController::Face(bool left) {
    if (!_facing) {
        if (_spriteRenderer) _spriteRenderer->SetFlipX(left);
        return;
    }
    Vec3 scale = _facing->LocalScale();
    // Turns only when the sign is wrong: 1.2 becomes -1.2 to face left, and the next call leaves
    // it. Without this the body would flip on every frame.
    if ((scale.x < 0) == left) return;
    scale.x = -scale.x;
    _facing->SetLocalScale(scale);
}

void CharacterAnimationController::SetAnimator(Ref<CharacterSheet> sheet) {
    _animator->SetController(sheet->GetAnimator());
    _spriteRenderer->SetSprite(sheet->SampleSprite());
}

void CharacterAnimationController::SetAnimator(Ref<CharacterSheet> sheet, Ref<SpriteRenderer> renderer,
                                               Ref<Animator> animator) {
    _spriteRenderer = renderer;
    _animator = animator;
    // The old "Facing" belongs to the body being replaced, so it is looked up again.
    _facing = BodyParts::Facing(animator->Owner());
    _spriteRenderer->SetSprite(sheet->SampleSprite());
}

std::vector<Ref<SpriteRenderer>> CharacterAnimationController::BodyRenderers() const {
    return _animator ? BodyParts::Renderers(_animator->Owner()) : std::vector<Ref<SpriteRenderer>>();
}

// "Speed" is a switch, not a measure: 0 below the tolerance, 1 from the tolerance up.
void CharacterAnimationController::SetMoveVelocity(Vec2 velocity) {
    if (_animator) _animator->SetFloat("Speed", Length(velocity) < _movementAnimationTolerance ? 0 : 1);
}

void CharacterAnimationController::Hit() { _animator->SetTrigger("Hit"); }
void CharacterAnimationController::Crit() { _animator->SetTrigger("Crit"); }
void CharacterAnimationController::StartAttack() { _animator->SetBool("Attack", true); }
void CharacterAnimationController::AttackLoop() { _animator->SetTrigger("AttackLoop"); }
void CharacterAnimationController::EndAttack() { _animator->SetBool("Attack", false); }
void CharacterAnimationController::StartEvasion() { _animator->SetBool("Evade", true); }
void CharacterAnimationController::StopEvasion() { _animator->SetBool("Evade", false); }

void CharacterAnimationController::Death() {
    _animator->SetTrigger("Death");
    // A second death before a revival must not let go again: it would overwrite the saved parent
    // and local place with those of the loose body.
    if (!_bodyHolder) LetGoOfBody();
}

// Parent, local place and scale are saved before the body is detached, since Revive needs them to
// put it back as it was.
void CharacterAnimationController::LetGoOfBody() {
    SceneObject& body = _animator->Owner();
    _bodyHolder = body.Parent();
    _originalSpritePosition = body.LocalPosition();
    _originalSpriteScale = body.LocalScale();

    // Its place is worked out anew, so that it takes nothing of a hit's squash along.
    Vec3 offset = _data->GetCharacterSheet()->DeathOffset();
    // The sheet's offset is meant for a body facing right; facing left, 0.3 becomes -0.3.
    if (_flipX) offset.x = -offset.x;
    const Vec3 position = body.Position() + offset;
    body.SetParent({}, false);
    body.SetPosition(position);
    // With no parent left, the character's own scale has to be multiplied in: 0.5 under a
    // character scaled by 2 becomes 1.
    body.SetLocalScale(_originalSpriteScale * Owner().WorldScale());

    // Only common enemies' remains are timed; a player's body must still be there for Revive.
    if (_data->Stats()->IsEnemy() && !_isBoss) Destroy(&body, RemainsSeconds);
}

void CharacterAnimationController::Revive(Ref<CharacterSheet> sheet) {
    if (_evasionController) _evasionController->SetCharacter(sheet);
    if (_bodyHolder) {
        SceneObject& body = _animator->Owner();
        // Emptying the holder lets the next Death detach the body again and keeps OnDestroy from
        // treating it as loose. The parent comes first, as the place and scale set next are
        // relative to it.
        body.SetParent(std::exchange(_bodyHolder, {}), false);
        body.SetLocalPosition(_originalSpritePosition);
        body.SetLocalScale(_originalSpriteScale);
    }
    // A trigger not yet used up would send the revived character straight back into its death.
    _animator->ResetTrigger("Death");
    _animator->Play("Hit");
}

// Polls quickly while the character stands, so that the first step comes within about 0.05 seconds
// of setting off; after each step it waits the full interval.
Routine CharacterAnimationController::Footsteps() {
    for (;;) {
        if (Length(_rigidbody2D->Velocity()) <= ZephonConstants::StandingStillSpeed) {
            co_await Seconds(StandingPollSeconds);
            continue;
        }
        if (const auto level = LevelManager::Instance()) {
            const CharacterSheet& sheet = *_data->GetCharacterSheet();
            const Vec3 position = Owner().Position();
            TileProfiles::Instance()->TriggerStep(level->GetTileNameAtPosition(position), position,
                                                  !sheet.StepSound().empty(), sheet.StepSound(),
                                                  sheet.HasStepParticle());
        }
        // Waits even when there is no level, so the loop gives way on every pass.
        co_await Seconds(_intervalSteps);
    }
}

void CharacterAnimationController::StartInvincibilityAnimation(Ref<SpriteRenderer> renderer, float duration) {
    StartRoutine(InvincibilityAnimation(renderer, duration));
}

Routine CharacterAnimationController::InvincibilityAnimation(Ref<SpriteRenderer> renderer, float duration) {
    // A sprite already hidden is left alone, as the flicker ends by showing it.
    if (!renderer || !renderer->IsEnabled()) co_return;
    std::vector<Ref<SpriteRenderer>> parts(1, renderer);
    // The main sprite stands for the whole body, so all its parts blink together.
    if (renderer == _spriteRenderer) parts = BodyRenderers();

    bool isVisible = true;
    for (float total = 0; total < duration;) {
        for (float waited = 0; waited < FlickerSeconds; waited += Time::Delta()) {
            co_await NextFrame();
            total += Time::Delta();
        }
        // The last pass always shows the sprite: with a duration of 0.25 it hides at about 0.1,
        // shows at 0.2, and at 0.3 stays shown, because the time is up.
        isVisible = !isVisible || total >= duration;
        for (const auto& part : parts) {
            if (part) part->SetEnabled(isVisible);
        }
    }
}
