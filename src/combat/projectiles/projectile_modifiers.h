#pragma once

template <class T>
class TypeInfo;

// What a run's power-ups do to every projectile that one shooter launches. A decay is the fraction of damage kept.
class ProjectileModifiers {
public:
    static void Describe(TypeInfo<ProjectileModifiers>& type);

    bool IsPiercingShot() const { return _isPiercingShot; }
    bool IsBouncingShot() const { return _isBouncingShot; }
    bool IsRicochetShot() const { return _isRicochetShot; }
    // A shot bounces once more than this, but ricochets exactly MaxRicochets times.
    int MaxBounces() const { return _maxBounces; }
    float RicochetRange() const { return _ricochetRange; }
    int MaxRicochets() const { return _maxRicochets; }
    // The fraction taken off a projectile's speed.
    float SpeedNerf() const { return _speedNerf; }
    float PiercingShotDamageDecay() const { return _piercingShotDamageDecay; }
    float RicochetShotDamageDecay() const { return _ricochetShotDamageDecay; }

    void SetIsPiercingShot(bool value) { _isPiercingShot = value; }
    void SetIsBouncingShot(bool value) { _isBouncingShot = value; }
    void SetIsRicochetShot(bool value) { _isRicochetShot = value; }
    void SetMaxBounces(int value) { _maxBounces = value; }
    void SetRicochetRange(float value) { _ricochetRange = value; }
    void SetMaxRicochets(int value) { _maxRicochets = value; }
    void SetSpeedNerf(float value) { _speedNerf = value; }
    void SetPiercingShotDamageDecay(float value) { _piercingShotDamageDecay = value; }
    void SetRicochetShotDamageDecay(float value) { _ricochetShotDamageDecay = value; }

    // Everything that either one switches on, with the greater of each number.
    ProjectileModifiers CombinedWith(const ProjectileModifiers& other) const;

private:
    bool _isPiercingShot = false;
    bool _isBouncingShot = false;
    bool _isRicochetShot = false;
    int _maxBounces = 0;
    float _ricochetRange = 0;
    int _maxRicochets = 0;
    float _speedNerf = 0;
    float _piercingShotDamageDecay = 0;
    float _ricochetShotDamageDecay = 0;
};
