#pragma once

#include "engine/scene/component.h"
#include "events/semaphores/semaphore.h"

class Animator;
class CharacterSheet;
class SpriteRenderer;
class TargetManager;
class WeaponData;
class WeaponsController;

// Draws the weapon in a character's hand: lays it out, turns it toward the aim, keeps it the right way up and kicks it
// back at each shot. The player's also moves a marker onto the current target.
class WeaponGraphicsController : public Component {
public:
    static void Describe(TypeInfo<WeaponGraphicsController>& type);

    void OnLoadWeapons(const WeaponsController& weapons, Ref<CharacterSheet> sheet);
    void EquipWeapon(Ref<WeaponData> weaponData, Ref<CharacterSheet> sheet);
    void OnTargetChanged(Ref<SceneObject> target);
    void OnShot();
    void ShowWeaponGraphics();
    void HideWeaponGraphics();

    // The muzzle.
    Ref<SceneObject> ShotPoint() const { return _shotPoint; }
    Ref<SpriteRenderer> GetSpriteRenderer() const { return _spriteRenderer; }
    // A little above the target's feet.
    Vec3 TargetPosition() const;

    // The weapon is hidden while anyone blocks this. Entering a portal blocks it with the key "Teleport".
    Semaphore ShowWeapon;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    void TurnWeapon();
    void MoveAimFeedback();

    Ref<SceneObject> _pivot;
    float _weaponAnimationSpeed = 30;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<SceneObject> _shotPoint;
    Ref<Animator> _animator;
    Ref<SceneObject> _weaponOffset;
    Ref<SceneObject> _aimFeedback;
    Ref<TargetManager> _targetManager;

    Ref<SceneObject> _target;
    Vec3 _pivotRest{};
    Vec2 _graphicsOffset{};
    Vec2 _muzzleOffset{};
    float _wantedAngle = 0;
    float _angle = 0;
};
