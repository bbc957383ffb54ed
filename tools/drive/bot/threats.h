#pragma once

#include <unordered_map>
#include <vector>

#include "drive/bot/skill.h"
#include "engine/core/random.h"
#include "engine/physics/shape.h"
#include "engine/scene/scene_object.h"

// What a player would see coming: shots, shells, beams and their tells, blasts, hazards and the enemies themselves.
// Speeds are judged from one look to the next, and a shot is noticed only after a human reaction time.
class Threats {
public:
    Threats(const Skill& skill, uint64_t seed) : _skill(skill), _dice(seed) {}

    struct Risk {
        // Grows with how near and how soon things pass. A square hit is about 1.
        float cost = 0;
        // Seconds until something would hit; beyond the horizon when nothing would.
        float firstHit = 2 * 0.6f;
    };

    void Look(Vec2 player, const std::vector<Ref<SceneObject>>& enemies);
    // Of walking from `start` at that velocity, and standing once `room` units are used up.
    Risk RiskOf(Vec2 start, Vec2 velocity, float room) const;
    // How far ahead a way is judged, in seconds.
    float Horizon() const { return _skill.horizon; }
    // The enemies of the last look that the player knows of.
    const std::vector<Ref<SceneObject>>& EnemiesInSight() const { return _enemiesInSight; }

private:
    struct Threat {
        Shape shape;
        Vec2 velocity;
        float weight;
        // Whether touching it hurts at once, so that it is worth an evasion.
        bool strikes;
    };

    struct Sighting {
        Vec2 position;
        float since;
        // How this player misjudges its course.
        float turn;
        float speed;
    };

    // Whether the player sees that point at all.
    bool InSight(Vec2 point) const;
    // Whether it has been in sight long enough to be reacted to; `isShot` tells what even a seasoned player waits for.
    bool IsNoticed(Ref<SceneObject> object, bool isShot);
    Sighting& SightingOf(Ref<SceneObject> object);
    Vec2 VelocityOf(Ref<SceneObject> object);
    void AddShots(Vec2 player);
    void AddAreas(Vec2 player);
    void AddBeams();
    void AddLine(Vec2 from, Vec2 to, float weight, bool strikes);

    Skill _skill;
    RandomGenerator _dice;
    std::vector<Threat> _threats;
    std::vector<Ref<SceneObject>> _enemiesInSight;
    std::unordered_map<Ref<SceneObject>, Sighting> _seenNow;
    std::unordered_map<Ref<SceneObject>, Sighting> _seenBefore;
    float _lastLook = 0;
    float _sinceLastLook = 0;
};
