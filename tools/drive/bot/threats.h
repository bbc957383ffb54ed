#pragma once

#include <unordered_map>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/scene_object.h"

// What a player would see coming: shots, shells, beams and their tells, blasts, hazards and the enemies themselves.
// Speeds are judged from one look to the next, and a shot is noticed only after a human reaction time.
class Threats {
public:
    // How far ahead a way is judged, in seconds.
    static constexpr float Horizon = 0.6f;

    struct Risk {
        // Grows with how near and how soon things pass. A square hit is about 1.
        float cost = 0;
        // Seconds until something would hit; beyond the horizon when nothing would.
        float firstHit = 2 * Horizon;
    };

    void Look(Vec2 player, const std::vector<Ref<SceneObject>>& enemies);
    // Of walking from `start` at that velocity, and standing once `room` units are used up.
    Risk RiskOf(Vec2 start, Vec2 velocity, float room) const;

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
    };

    Vec2 VelocityOf(Ref<SceneObject> object);
    void AddShots(Vec2 player);
    void AddAreas(Vec2 player);
    void AddBeams();
    void AddLine(Vec2 from, Vec2 to, float weight, bool strikes);

    std::vector<Threat> _threats;
    std::unordered_map<Ref<SceneObject>, Sighting> _seenNow;
    std::unordered_map<Ref<SceneObject>, Sighting> _seenBefore;
    float _lastLook = 0;
    float _sinceLastLook = 0;
};
