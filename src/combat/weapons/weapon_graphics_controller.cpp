/*
 * Poses a character's weapon from an angle that follows the aim. EquipWeapon stores the offsets of
 * the current weapon, and TurnWeapon applies them, mirrored if need be, both at once and on each
 * Update. For the player, target changes also show, hide and move a marker. Visibility goes
 * through the ShowWeapon semaphore, whose block and release callbacks switch the sprite.
 */
#include "combat/weapons/weapon_graphics_controller.h"

#include "combat/characters/target_manager.h"
#include "combat/weapons/weapons_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/message_router.h"
#include "engine/core/time.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/reflection/describe.h"
#include "progress/characters/character_sheet.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_data.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/messages.h"

namespace {
constexpr float TargetHeight = 0.5f;
constexpr float MarkerSnapDistance = 0.5f;
constexpr float MarkerSpeed = 15;
}  // namespace

REGISTER_TYPE(WeaponGraphicsController) {
    FIELD(_pivot);
    FIELD(_weaponAnimationSpeed);
    FIELD(_spriteRenderer);
    FIELD(_shotPoint);
    FIELD(_animator);
    FIELD(_weaponOffset);
    FIELD(_aimFeedback);
    FIELD(_targetManager);
    METHOD(OnShot);
}

void WeaponGraphicsController::OnCreate() {
    // Kept before any weapon is equipped: EquipWeapon adds the height to this rest position, so
    // repeated equipping doesn't lift the pivot further each time.
    _pivotRest = _pivot->LocalPosition();
    ShowWeapon.OnBlock().Register(Bind(this, &WeaponGraphicsController::HideWeaponGraphics));
    ShowWeapon.OnRelease().Register(Bind(this, &WeaponGraphicsController::ShowWeaponGraphics));
    // It stands on the target, not on the shooter.
    if (_aimFeedback) _aimFeedback->SetParent({});
}

// OnCreate took the marker out of this object's hierarchy, so it has to be destroyed separately.
void WeaponGraphicsController::OnDestroy() { Destroy(_aimFeedback); }

void WeaponGraphicsController::OnLoadWeapons(const WeaponsController& weapons, Ref<CharacterSheet> sheet) {
    // A clone gets its weapon afterwards, and takes no part in the player's portal travel.
    if (weapons.IsClone() || weapons.EquipedWeapons().empty()) return;
    EquipWeapon(weapons.CurrentWeaponData(), sheet);
    if (!sheet->IsPlayer()) return;

    if (_targetManager) {
        _targetManager->OnTargetChanged().AddListener(Bind(this, &WeaponGraphicsController::OnTargetChanged));
    }
    AddHandler(Bind(this, [this](const MessageTypes::PlayerEnteredPortal&) { ShowWeapon.Block("Teleport"); }));
}

void WeaponGraphicsController::EquipWeapon(Ref<WeaponData> weaponData, Ref<CharacterSheet> sheet) {
    _pivot->SetLocalPosition(_pivotRest + Vec3(0, sheet->WeaponHeight(), 0));
    _weaponOffset->SetLocalPosition(Vec3(sheet->WeaponDistance(), 0, 0));
    // A melee character's weapon is scaled to 0, so its sprite doesn't show even while enabled.
    _spriteRenderer->Owner().Parent()->SetLocalScale(Vec3(sheet->IsMelee() ? 0 : sheet->WeaponScale()));

    const auto graphics = weaponData->GetWeaponGraphicsData();
    _spriteRenderer->SetSprite(graphics->WeaponSprite());
    _graphicsOffset = graphics->GraphicsOffset();
    _muzzleOffset = graphics->ProjectileSpawnOffset();
    // Applies the new offsets right away at the present angle, without waiting for the next
    // Update.
    TurnWeapon();
}

void WeaponGraphicsController::OnTargetChanged(Ref<SceneObject> target) {
    _target = target;
    if (!_aimFeedback) return;
    // A hidden marker appears directly on the new target, while a visible one stays where it is
    // and slides over in MoveAimFeedback.
    if (target && !_aimFeedback->IsActiveSelf()) _aimFeedback->SetPosition(target->Position());
    _aimFeedback->SetActive(static_cast<bool>(target));
}

void WeaponGraphicsController::OnShot() { _animator->SetTrigger("Shot"); }

void WeaponGraphicsController::ShowWeaponGraphics() { _spriteRenderer->SetEnabled(true); }

void WeaponGraphicsController::HideWeaponGraphics() { _spriteRenderer->SetEnabled(false); }

// Needs a current target.
Vec3 WeaponGraphicsController::TargetPosition() const { return _target->Position() + Vec3(0, TargetHeight, 0); }

void WeaponGraphicsController::Update() {
    // Without a target manager the wanted angle stays 0.
    if (_targetManager) _wantedAngle = AngleOf(ToVec2(_targetManager->TargetDirection()));
    // Turns the short way round: from 350 toward 10 the difference is 20, and at speed 30 a frame
    // of 0.02 seconds covers 0.6 of it, giving 362, which wraps to 2. The clamp keeps a long frame
    // from overshooting. TurnWeapon relies on the range from 0 to 360 to tell left from right.
    _angle = Repeat(_angle + DeltaAngle(_angle, _wantedAngle) * Clamp01(_weaponAnimationSpeed * Time::Delta()), 360);
    TurnWeapon();
    MoveAimFeedback();
}

void WeaponGraphicsController::TurnWeapon() {
    _pivot->SetEulerAngles({0, 0, _angle});
    // The offsets are mirrored with the sprite, so that the muzzle stays on the barrel.
    const bool pointsLeft = _angle >= 90 && _angle < 270;
    // At 180 degrees an offset of (0.5, 0.2) becomes (0.5, -0.2), which the turned pivot brings to
    // (-0.5, 0.2), still above the hand.
    const Vec2 mirror(1, pointsLeft ? -1 : 1);
    _spriteRenderer->SetFlipY(pointsLeft);
    _spriteRenderer->Owner().SetLocalPosition(_graphicsOffset * mirror);
    _shotPoint->SetLocalPosition(_muzzleOffset * mirror);
}

void WeaponGraphicsController::MoveAimFeedback() {
    // While the target is out of sight, the marker waits where it last was.
    if (!_aimFeedback || !_targetManager || !_target || !_targetManager->IsTargetOnSight()) return;
    const Vec3 from = _aimFeedback->Position();
    const Vec3 to = _target->Position();
    // The slide covers a share of the remaining way, 0.3 in a frame of 0.02 seconds, so it slows
    // as it nears; the snap finishes it.
    _aimFeedback->SetPosition(Distance(from, to) <= MarkerSnapDistance ? to
                                                                       : Lerp(from, to, Time::Delta() * MarkerSpeed));
}
