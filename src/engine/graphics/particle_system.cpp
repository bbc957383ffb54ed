/*
 * Keeps each particle as the values it was born with and works out its place, angle and colour
 * from its age whenever bounds or drawing ask, so nothing is stepped per particle. LateUpdate
 * drives a system: it drops the dead, emits, raises the end event and then lets the component
 * sleep if nothing needs it. Births and deaths are measured on the system's own clock but sleep on
 * the frame clock, and _clockStart links the two. Playing, stopping and clearing walk the whole
 * family, after which each system runs by itself.
 */
#include "engine/graphics/particle_system.h"

#include <limits>

#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_batch.h"
#include "engine/reflection/describe.h"

template <>
struct Codec<ParticleSystem::Range> {
    static void Read(ParticleSystem::Range& range, const Json& json, Reader& reader) {
        std::array<float, 2> ends{};
        if (json.IsNumber()) {
            ends.fill(json.AsFloat());
        } else {
            Codec<decltype(ends)>::Read(ends, json, reader);
        }
        range = {ends[0], ends[1]};
    }
};

namespace {

// An emitter that moves further than this in a frame was put there, and leaves no trail on the way.
constexpr float TeleportDistance = 3;
// How far a stream's clock may run before it is moved back, with its particles' births.
constexpr float ClockRebase = 1000;

struct ParticleDice : RandomGenerator {};

float Roll(ParticleSystem::Range range) { return Static<ParticleDice>().Range(range.min, range.max); }

// The stops are spread evenly from 0 to 1.
template <class T>
T Sample(const std::vector<T>& stops, float progress, T whenEmpty) {
    if (stops.empty()) return whenEmpty;
    // With 3 stops, progress 0.75 gives place 1.5, halfway between the second and third. At
    // progress 1 the index is already the last stop, and the bound on its neighbour keeps the
    // blend inside the list.
    const float place = progress * (stops.size() - 1);
    const size_t index = std::min<size_t>(ToInt(place), stops.size() - 1);
    return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - index);
}

float AverageScale(const Affine& transform) { return (Length(transform.x) + Length(transform.y)) / 2; }

}  // namespace

REGISTER_TYPE(ParticleSystem) {
    BASE(Renderer);
    FIELD_AS("sprites", _sprites);
    FIELD_AS("flipbook", _flipbook);
    FIELD_AS("playOnEnable", _playOnEnable);
    FIELD_AS("loop", _loop);
    FIELD_AS("unscaledTime", _unscaledTime);
    FIELD_AS("delay", _delay);
    FIELD_AS("duration", _duration);
    FIELD_AS("burst", _burst);
    FIELD_AS("rate", _rate);
    FIELD_AS("ratePerUnit", _ratePerUnit);
    FIELD_AS("maxParticles", _maxParticles);
    FIELD_AS("space", _space);
    FIELD_AS("radius", _radius);
    FIELD_AS("box", _box);
    FIELD_AS("direction", _direction);
    FIELD_AS("spread", _spread);
    FIELD_AS("life", _life);
    FIELD_AS("speed", _speed);
    FIELD_AS("size", _size);
    FIELD_AS("angle", _angle);
    FIELD_AS("spin", _spin);
    FIELD_AS("alignToMotion", _alignToMotion);
    FIELD_AS("gravity", _gravity);
    FIELD_AS("drag", _drag);
    FIELD_AS("color", _color);
    FIELD_AS("colorOverLife", _colorOverLife);
    FIELD_AS("sizeOverLife", _sizeOverLife);
    FIELD_AS("flipX", _flipX);
    METHOD(Play);
    METHOD(Stop);
    METHOD(Clear);
}

template <class Visit>
void ParticleSystem::ForFamily(const SceneObject& object, const Visit& visit) {
    // By its type rather than a cast: effects ask this of themselves every step.
    const Type& type = TypeOf<ParticleSystem>();
    for (const auto& component : object.ComponentList()) {
        if (&component->GetType() == &type) visit(static_cast<ParticleSystem&>(*component));
    }
    for (const auto& child : object.ChildList()) ForFamily(*child, visit);
}

void ParticleSystem::Play() {
    ForFamily(Owner(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    // _endIsDue stays as it was, so onEnded still comes once the particles that are out have died.
    ForFamily(Owner(), [](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear() {
    ForFamily(Owner(), [](ParticleSystem& system) {
        system._particles.clear();
        // The system may be asleep until a death that will not come now; awake, it can raise its
        // end in its next update.
        system.Wake();
    });
}

bool ParticleSystem::IsAlive() const {
    if (IsAliveItself()) return true;
    bool alive = false;
    ForFamily(Owner(), [&](const ParticleSystem& system) { alive |= system.IsAliveItself(); });
    return alive;
}

int ParticleSystem::ParticleCount() const {
    const float clock = Clock();
    const auto living = [&](const Particle& particle) { return !IsDead(particle, clock); };
    return static_cast<int>(std::ranges::count_if(_particles, living));
}

int ParticleSystem::MostAlive() const {
    // A trail's count follows how far it moves.
    if (_ratePerUnit > 0) return std::max(_maxParticles, 0);
    const float life = std::max(_life.max, _life.min);
    // A looping burst of 10 with life 1 and duration 0.5 can overlap three times (1 / 0.5 rounded
    // up, plus 1), which makes 30; a rate of 20 adds 21.
    const float bursts = _burst <= 0 ? 0 : _loop && _duration > 0 ? std::ceil(life / _duration) + 1 : 1;
    // And one for a frame's rounding.
    const float stream = _rate > 0 ? std::ceil(_rate * life) + 1 : 0;
    return std::clamp(static_cast<int>(bursts * _burst + stream), 0, std::max(_maxParticles, 0));
}

float ParticleSystem::Duration() const { return _delay + _duration + (_loop ? 0 : _life.max); }

void ParticleSystem::SetTime(float seconds) {
    // Time counts from the end of the delay: with a delay of 0.5, second 0 is stored as -0.5, and
    // Emit waits until it reaches 0. Moving past the delay leaves the burst out.
    _time = seconds - _delay;
    _burstIsDue = _time <= 0;
}

void ParticleSystem::SetSprite(Ref<Sprite> sprite) {
    if (_sprites.empty()) _sprites.emplace_back();
    _sprites.front() = sprite;
}

void ParticleSystem::SetCustomSpace(Ref<SceneObject> space) {
    _customSpace = space;
    // Their origins and velocities are in the old space's coordinates and would jump if read in
    // the new one.
    _particles.clear();
    Wake();
}

void ParticleSystem::OnEnable() {
    Wake();
    _endIsDue = true;
    if (_playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::Begin() {
    // One that cannot run would never end, and keep its whole family alive.
    if (_isEmitting || !Owner().IsActive() || !IsEnabled()) return;
    Wake();
    _isEmitting = true;
    _endIsDue = true;
    // Room for as many as may live at once, taken once: a pooled effect that plays again allocates nothing. No more:
    // a crowd of small effects then lies close together in memory.
    _particles.reserve(MostAlive());
    _owed = 0;
    // Without a last position the first Emit sees no movement, so the way travelled since the
    // previous play leaves no trail.
    _lastPosition.reset();
    SetTime(0);
}

void ParticleSystem::LateUpdate() {
    if (_particles.empty()) {
        // An empty system keeps starting its clock anew, so the next particles are born near 0 and
        // the float times stay small.
        _clockStart = Static<FrameClock>().Now(_unscaledTime);
    } else if (Clock() >= _firstDeath) {
        DropTheDead();
    }
    if (_isEmitting) Emit(_unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    if (_endIsDue && !IsAliveItself()) {
        // Lowered before the event, so that a handler which plays the effect again can set it for
        // the new run.
        _endIsDue = false;
        onEnded.Invoke();
    }
    Rest();
}

float ParticleSystem::Clock() const {
    return static_cast<float>(Static<FrameClock>().Now(_unscaledTime) - _clockStart);
}

void ParticleSystem::DropTheDead() {
    const float clock = Clock();
    std::erase_if(_particles, [&](const Particle& particle) { return IsDead(particle, clock); });
    // A stream that never runs dry would lose the clock's precision.
    if (clock > ClockRebase) {
        // At clock 1001, a birth at 999.5 becomes -0.5 and the clock 1, so the age is 1.5 as
        // before. _firstDeath is worked out after this, on the moved clock.
        for (Particle& particle : _particles) particle.born -= ClockRebase;
        _clockStart += ClockRebase;
    }
    _firstDeath = std::numeric_limits<float>::infinity();
    for (const Particle& particle : _particles) _firstDeath = std::min(_firstDeath, particle.born + particle.life);
}

void ParticleSystem::Rest() {
    if (_isEmitting || !IsActiveAndEnabled()) return;
    if (!_particles.empty()) {
        float lastDeath = 0;
        for (const Particle& particle : _particles) lastDeath = std::max(lastDeath, particle.born + particle.life);
        return SleepUntil(_clockStart + lastDeath, _unscaledTime);
    }
    if (!_endIsDue) SleepUntil(std::nullopt);
}

void ParticleSystem::Emit(float seconds) {
    const Vec2 position = Owner().Position2D();
    Vec2 moved = position - _lastPosition.value_or(position);
    if (!(Length(moved) <= TeleportDistance)) moved = {0, 0};
    _lastPosition = position;

    // Held at 0 so that only time after the delay earns particles: going from -0.01 to 0.02 at
    // rate 100 owes 2, not 3.
    const float before = std::max(_time, 0.f);
    _time += seconds;
    if (_time < 0) return;
    if (_burstIsDue) {
        for (int i = 0; i < _burst; ++i) Spawn({0, 0});
    }
    _burstIsDue = false;

    // A steady stream is spread along the way that the emitter came, so a fast one leaves no clumps.
    _owed +=
        _rate * std::max(0.f, (_loop ? _time : std::min(_time, _duration)) - before) + _ratePerUnit * Length(moved);
    // Owing 2.7 spawns 2 and carries 0.7. What exceeds the maximum is dropped, not carried, so one
    // long frame causes no later flood.
    const int count = std::min(FloorToInt(_owed), _maxParticles);
    _owed -= std::floor(_owed);
    // Four particles over a move of 1 are set back by 0.75, 0.5, 0.25 and 0, the furthest first.
    // Particles in the emitter's own space move with it, so those are not shifted.
    for (int i = count - 1; i >= 0; --i) Spawn(Space() == &Owner() ? Vec2(0, 0) : -moved * (float(i) / count));

    if (_time < _duration) return;
    _isEmitting = _loop;
    _burstIsDue = _duration > 0;
    // The overshoot carries into the next round: duration 2 and time 2.05 leave 0.05. Its share of
    // a looping stream is already in _owed, and the next Emit counts on from there.
    _time = _duration > 0 ? Repeat(_time, _duration) : 0;
}

void ParticleSystem::Spawn(Vec2 worldShift) {
    if (ParticleCount() >= _maxParticles) return;
    Affine emitter = Owner().ToWorld();
    // The shift is in world units, so it is added before the emitter is brought into the
    // particles' space.
    emitter.origin += ToVec3(worldShift);
    if (const SceneObject* space = Space()) {
        emitter = space == &Owner() ? Affine() : InverseInPlane(space->ToWorld()) * emitter;
    }

    const float born = Clock();
    // Direction 90 with spread 30 gives headings from 75 to 105. The box below is centred in the
    // same way, so a width of 4 reaches 2 to each side.
    const Vec2 heading = DirectionAt(_direction + Roll({-_spread / 2, _spread / 2}));
    const Vec2 inBox = _box * Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
    const Vec2 outward = ToVec2(emitter.Vector(ToVec3(heading)));
    // Life has a floor because ages are divided by it. Scale is taken once at birth, so a later
    // change of the emitter's scale does not reach particles left in the world.
    _particles.push_back({
        .origin = emitter.Point(heading * Roll(_radius) + inBox),
        .velocity = outward * Roll(_speed),
        .born = born,
        .life = std::max(Roll(_life), 0.001f),
        .size = _size ? Roll(*_size) : 0,
        .scale = AverageScale(emitter),
        .angle = Roll(_angle),
        .spin = Roll(_spin),
        .sprite = Static<ParticleDice>().Range(0, static_cast<int>(_sprites.size())),
    });
    const float death = born + _particles.back().life;
    // The first particle sets the value outright, as the old one may stem from particles that were
    // cleared.
    _firstDeath = _particles.size() == 1 ? death : std::min(_firstDeath, death);
}

const SceneObject* ParticleSystem::Space() const {
    if (_customSpace) return _customSpace.Get();
    return _space == EParticleSpace::Local ? &Owner() : nullptr;
}

Vec2 ParticleSystem::PositionOf(const Particle& particle) const {
    const float age = AgeOf(particle);
    // Drag fades the speed exponentially: with drag 2, an age of 1 counts as about 0.43, and no
    // age counts as more than 0.5. Gravity is left undamped.
    const float coasted = _drag > 0 ? (1 - std::exp(-_drag * age)) / _drag : age;
    return particle.origin + particle.velocity * coasted + _gravity * (age * age / 2);
}

const Sprite* ParticleSystem::SpriteOf(const Particle& particle) const {
    if (_sprites.empty()) return nullptr;
    // With 4 sprites, 0.6 of the life gives 2.4, so the third is shown. The bound below matters
    // because Draw asks for the sprite before it checks whether the particle is dead.
    const size_t index = _flipbook ? ToInt(AgeOf(particle) / particle.life * _sprites.size()) : particle.sprite;
    return _sprites[std::min(index, _sprites.size() - 1)].Get();
}

float ParticleSystem::ScaleOf(const Particle& particle, const Sprite& sprite) const {
    const float toSize = _size ? particle.size / sprite.Bounds().width : 1;
    return toSize * particle.scale * Sample(_sizeOverLife, AgeOf(particle) / particle.life, 1.f);
}

Rect ParticleSystem::WorldBounds() const {
    std::optional<Rect> bounds;
    const float clock = Clock();
    for (const Particle& particle : _particles) {
        if (IsDead(particle, clock)) continue;
        const Sprite* sprite = SpriteOf(particle);
        // The full diagonal to every side covers any turn about a pivot within the sprite: 3 by 4
        // reaches 5. The scale may be negative, hence the abs.
        const float reach = sprite ? Length(sprite->Bounds().Size()) * std::abs(ScaleOf(particle, *sprite)) : 0;
        const Vec2 position = PositionOf(particle), min = position - reach, max = position + reach;
        bounds =
            Rect::FromCorners(bounds ? glm::min(min, bounds->Min()) : min, bounds ? glm::max(max, bounds->Max()) : max);
    }
    if (!bounds) return TransformedBounds(Owner().ToWorld(), {});
    return Space() ? TransformedBounds(Space()->ToWorld(), *bounds) : *bounds;
}

void ParticleSystem::Draw(SpriteBatch& batch) {
    const Affine space = Space() ? Space()->ToWorld() : Affine();
    const float clock = Clock();
    for (const Particle& particle : _particles) {
        const Sprite* sprite = SpriteOf(particle);
        if (!sprite || IsDead(particle, clock)) continue;
        const float age = AgeOf(particle);
        float angle = particle.angle + particle.spin * age;
        // This is the rate of change of PositionOf: the faded velocity plus what gravity has
        // added.
        if (_alignToMotion) angle += AngleOf(particle.velocity * std::exp(-_drag * age) + _gravity * age);
        // This vector holds both turn and scale, and the y axis is the same vector turned a
        // quarter. Flipping negates the x axis alone, which mirrors the sprite without changing
        // its turn.
        const Vec2 right = DirectionAt(angle) * ScaleOf(particle, *sprite);
        const Affine placement{
            .x = ToVec3(_flipX ? -right : right), .y = {-right.y, right.x, 0}, .origin = ToVec3(PositionOf(particle))};
        batch.SetTransform(space * placement);
        batch.Draw(sprite, sprite->Bounds(), _color * Sample(_colorOverLife, age / particle.life, Color::White));
    }
}
