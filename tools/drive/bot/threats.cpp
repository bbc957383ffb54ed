#include "drive/bot/threats.h"

#include "combat/damage/stats_controller.h"
#include "combat/hazards/mud_controller.h"
#include "combat/projectiles/projectile_beam.h"
#include "combat/projectiles/projectile_mortar.h"
#include "enemies/ai/beam_effect.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"

namespace {

constexpr float Sight = 7;
constexpr float ReactionTime = 0.25f;
// The player's hurtbox, from the feet.
constexpr Vec2 BodyOffset{0, 0.35f};
constexpr float BodyRadius = 0.36f;

}  // namespace

void Threats::Look(Vec2 player, const std::vector<Ref<SceneObject>>& enemies) {
    _sinceLastLook = Time::Now() - std::exchange(_lastLook, Time::Now());
    _seenBefore = std::exchange(_seenNow, {});
    _threats.clear();
    AddShots(player);
    AddAreas(player);
    AddBeams();
    for (const auto& enemy : enemies) {
        constexpr float ChargeSpeed = 4.5f;
        const float reach = enemy->GetComponent<StatsController>()->IsBoss() ? 1.5f : 0.6f;
        const Vec2 velocity = VelocityOf(enemy);
        _threats.push_back(
            {Shape::Circle(enemy->Position2D() + BodyOffset, reach), velocity, 1, Length(velocity) > ChargeSpeed});
    }
    std::erase_if(_threats, [&](const Threat& threat) {
        constexpr float OwnReach = 4.5f;
        return threat.shape.NearestTo(player).distance > OwnReach + Length(threat.velocity) * Horizon;
    });
}

Vec2 Threats::VelocityOf(Ref<SceneObject> object) {
    // Anything faster has teleported, or is a pooled shot on its next flight.
    constexpr float FastestFlight = 25;
    const Vec2 position = object->Position2D();
    const auto before = _seenBefore.find(object);
    _seenNow[object] = {position, before == _seenBefore.end() ? Time::Now() : before->second.since};
    if (before == _seenBefore.end() || _sinceLastLook <= 0) return {};
    const Vec2 velocity = (position - before->second.position) / _sinceLastLook;
    return Length(velocity) < FastestFlight ? velocity : Vec2(0, 0);
}

void Threats::AddShots(Vec2 player) {
    constexpr float BlastRadius = 1.1f;
    const LayerMask shots = LayerMask::Of({"RangedProjectiles", "SpecialProjectile", "MortarShells"});
    for (const auto& collider : Physics::OverlapCircle(player, Sight, shots)) {
        const auto shot = collider->GetComponentInParent<ProjectileBase>();
        if (!shot || !shot->IsFlying() || shot->IsPlayer()) continue;
        const Vec2 velocity = VelocityOf(shot->Owner());
        if (Time::Now() - _seenNow.at(shot->Owner()).since < ReactionTime) continue;
        if (const auto shell = shot.As<ProjectileMortar>()) {
            _threats.push_back({Shape::Circle(shell->LandingPoint(), BlastRadius), {}, 0.6f, false});
        } else {
            _threats.push_back({collider->WorldShape(), velocity, 1, true});
        }
    }
}

void Threats::AddAreas(Vec2 player) {
    for (const auto& collider : Physics::OverlapCircle(player, Sight, LayerMask::Of({"EnemyAttack"}))) {
        _threats.push_back({collider->WorldShape(), VelocityOf(collider->Owner()), 1, true});
    }
    for (const auto& collider : Physics::OverlapCircle(player, Sight, LayerMask::Of({"Hazard"}))) {
        _threats.push_back({collider->WorldShape(), {}, collider->GetComponent<MudController>() ? 0.02f : 0.5f, false});
    }
}

void Threats::AddBeams() {
    for (const auto& beam : FindComponents<ProjectileBeam>()) {
        if (!beam->IsPlayer()) AddLine(beam->Owner().Position2D(), beam->EndPoint(), 1, true);
    }
    for (const auto& tell : FindComponents<BeamEffect>()) {
        const SceneObject& line = *tell->GraphicsPivot();
        AddLine(line.Position2D(), ToVec2(line.TransformPoint({1, 0, 0})), 0.4f, false);
    }
}

void Threats::AddLine(Vec2 from, Vec2 to, float weight, bool strikes) {
    constexpr float Width = 0.3f;
    if (from == to) return;
    const Shape line = Shape::Capsule((from + to) / 2.f, {Distance(from, to) + Width, Width}, Normalized(to - from));
    _threats.push_back({line, {}, weight, strikes});
}

Threats::Risk Threats::RiskOf(Vec2 start, Vec2 velocity, float room) const {
    constexpr int Steps = 12;
    constexpr float Margin = 0.35f;
    // What lies still is passed in several steps, so that each counts for a part of a hit.
    constexpr float StepShare = 0.4f;
    Risk risk;
    for (int step = 1; step <= Steps; ++step) {
        const float time = Horizon * step / Steps;
        const Vec2 body = start + BodyOffset + ClampLength(velocity * time, room);
        for (const Threat& threat : _threats) {
            const float gap = threat.shape.NearestTo(body - threat.velocity * time).distance - BodyRadius;
            if (gap >= Margin) continue;
            // Deeper is worse, which leads out of an area that one already stands in.
            const float nearness = gap > 0 ? 0.4f * (1 - gap / Margin) : 1 - gap;
            risk.cost += threat.weight * nearness * StepShare * (1.3f - time);
            if (gap <= 0 && threat.strikes) risk.firstHit = std::min(risk.firstHit, time);
        }
    }
    return risk;
}
