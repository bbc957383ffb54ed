#include "combat/projectiles/shot_flights.h"

#include "combat/projectiles/projectile_default.h"
#include "engine/physics/physics.h"

int ShotFlights::Join(ProjectileDefault& shot) {
    const Flight flight{.shot = &shot, .object = &shot.Owner()};
    if (_free.empty()) {
        _flights.push_back(flight);
        return static_cast<int>(_flights.size() - 1);
    }
    const int place = _free.back();
    _free.pop_back();
    _flights[place] = flight;
    return place;
}

void ShotFlights::Leave(int place) {
    _flights[place] = {};
    _free.push_back(place);
}

void ShotFlights::Step(float seconds) {
    // The objects further on are asked for ahead of time: they lie all over the heap. A move reads and writes the
    // first fields of a bullet's object, its collider being told nothing; they may straddle two lines.
    constexpr size_t Ahead = 16;
    for (size_t place = 0; place < _flights.size(); ++place) {
        if (place + Ahead < _flights.size()) {
            const auto* ahead = reinterpret_cast<const char*>(_flights[place + Ahead].object);
            __builtin_prefetch(ahead, 1);
            __builtin_prefetch(ahead + 64, 1);
        }
        if (_flights[place].shot) Fly(place, seconds);
    }
}

void ShotFlights::Fly(size_t place, float seconds) {
    Flight& flight = _flights[place];
    const Vec2 from = flight.position;
    const Vec2 step = flight.velocity * seconds;
    flight.position += step;
    flight.object->Translate(ToVec3(step));

    const float length = Length(step);
    const Vec2 direction = length > 0 ? step / length : Vec2(0);
    const int count = Physics::CircleCastAlong(from, flight.radius, direction, length, flight.mask, _hits);
    if (count > 0 || flight.touching) {
        flight.touching = count > 0;
        // This may stop the bullet, send it elsewhere, or launch others.
        flight.shot->Meet(std::span<const CastHit>(_hits).first(count), from, step);
    }

    const Flight& after = _flights[place];
    if (!after.shot) return;
    if (after.fading) {
        after.shot->UpdateFade();
    } else if (SqrLength(after.position - after.start) >= after.reachSquared) {
        after.shot->FadeOutProjectile();
    }
}
