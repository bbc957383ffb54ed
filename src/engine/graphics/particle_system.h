#pragma once

#include <optional>

#include "engine/core/named_enum.h"
#include "engine/core/wired_event.h"
#include "engine/graphics/renderer.h"

class Sprite;

// Whether particles are left behind in the world or move with their emitter.
NAMED_ENUM(EParticleSpace, World, Local);

// Emits, moves and draws short-lived sprites; docs/art.md lists its settings. It draws its own random numbers, so
// decoration never changes the course of a game.
//
// Play, Stop, Clear and IsAlive also cover the systems on the object's descendants.
class ParticleSystem final : public Renderer {
public:
    // Each particle draws its own value. In content: a number, or [min, max].
    struct Range {
        float min = 0, max = 0;
    };

    static void Describe(TypeInfo<ParticleSystem>& type);

    // Starts emitting from the beginning; one that is emitting already goes on.
    void Play();
    // Stops emitting. The particles that are out live on.
    void Stop();
    void Clear();
    // Whether it, or a system of its family, is emitting or has particles left.
    bool IsAlive() const;
    // The same of this system alone.
    bool IsAliveItself() const { return _isEmitting || !_particles.empty(); }
    bool IsEmitting() const { return _isEmitting; }
    // Of those still alive.
    int ParticleCount() const;
    // Seconds from Play until its last particle can be gone; when it loops, of one round.
    float Duration() const;
    // Moves to a time of the emission; at 0 the burst comes again.
    void SetTime(float seconds);

    // Replaces the first of its sprites, also on the particles that are out.
    void SetSprite(Ref<Sprite> sprite);
    void SetFlipX(bool flip) { _flipX = flip; }
    void SetColor(Color color) { _color = color; }
    // Drops the particles that are out; new ones move with this object.
    void SetCustomSpace(Ref<SceneObject> space);

    Rect WorldBounds() const override;
    void Draw(SpriteBatch& batch) override;

    // Raised once each time it is enabled or played, in the first frame that it has neither particles nor emission;
    // so also in its first frame when it never began. Its family's systems raise their own.
    WiredEvent<> onEnded;

private:
    // How it was born, and when on the system's clock. The rest follows from its age. While it emits, a system drops
    // each particle when it dies; then it sleeps until the last has died, and those that die before are not drawn.
    struct Particle {
        Vec2 origin, velocity;
        float born, life, size, scale, angle, spin;
        int sprite;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    template <class Visit>
    static void ForFamily(const SceneObject& object, const Visit& visit);
    void Begin();
    int MostAlive() const;
    void Emit(float seconds);
    void Spawn(Vec2 worldShift);
    const SceneObject* Space() const;
    // Seconds since it last had no particles.
    float Clock() const;
    float AgeOf(const Particle& particle) const { return Clock() - particle.born; }
    // Reckoned as deaths are, so the particle whose death wakes the system is gone.
    static bool IsDead(const Particle& particle, float clock) { return clock >= particle.born + particle.life; }
    void DropTheDead();
    // Sleeps while nothing is due.
    void Rest();
    Vec2 PositionOf(const Particle& particle) const;
    const Sprite* SpriteOf(const Particle& particle) const;
    float ScaleOf(const Particle& particle, const Sprite& sprite) const;

    // What each frame reads comes first, close to what the frame's walk reads of every component.
    std::vector<Particle> _particles;
    double _clockStart = 0;  // On the frame clock that it follows.
    float _firstDeath = 0;   // On its own clock, of the particle due to go first.
    bool _isEmitting = false;
    bool _endIsDue = false;
    bool _burstIsDue = false;
    bool _unscaledTime = false;
    float _time = 0;
    float _owed = 0;  // The fraction of a particle carried to the next frame.
    std::optional<Vec2> _lastPosition;
    Ref<SceneObject> _customSpace;

    std::vector<Ref<Sprite>> _sprites;
    bool _flipbook = false;
    bool _playOnEnable = true;
    bool _loop = false;
    float _delay = 0;
    float _duration = 0;
    int _burst = 0;
    float _rate = 0;
    float _ratePerUnit = 0;
    int _maxParticles = 300;
    EParticleSpace _space = EParticleSpace::World;
    Range _radius;
    Vec2 _box{0, 0};
    float _direction = 0;
    float _spread = 360;
    Range _life{0.5f, 0.5f};
    Range _speed;
    std::optional<Range> _size;
    Range _angle;
    Range _spin;
    bool _alignToMotion = false;
    Vec2 _gravity{0, 0};
    float _drag = 0;
    Color _color;
    std::vector<Color> _colorOverLife;
    std::vector<float> _sizeOverLife;
    bool _flipX = false;
};
