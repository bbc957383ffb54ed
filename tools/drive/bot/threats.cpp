/*
 * Turns what the player could see at this moment into a list of weighted, moving shapes, and rates
 * a walk against that list. Look comes first: it gathers shots, areas, beams and enemies, then
 * drops those too far off to matter. Sightings pass from one look to the next and give both the
 * reaction delay and the speeds. RiskOf only reads the list, so many ways can be tried after one
 * look.
 */
#include "drive/bot/threats.h"

#include "combat/damage/stats_controller.h"
#include "combat/hazards/mud_controller.h"
#include "combat/projectiles/projectile_beam.h"
#include "combat/projectiles/projectile_mortar.h"
#include "enemies/ai/beam_effect.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"

namespace {

constexpr float Sight = 7;
// The player's hurtbox, from the feet.
constexpr Vec2 BodyOffset{0, 0.35f};
constexpr float BodyRadius = 0.36f;
// What is no nearer than this to the screen's edge is barely seen.
constexpr float ScreenMargin = 0.3f;

Rect View() {
    const auto camera = Camera::Main();
    if (!camera) return {};
    const Rect area = camera->VisibleArea();
    return Rect::FromCorners(area.Min() + Vec2(ScreenMargin, ScreenMargin), area.Max() - Vec2(ScreenMargin, ScreenMargin));
}

}  // namespace

void Threats::Look(Vec2 player, const std::vector<Ref<SceneObject>>& enemies) {
    _sinceLastLook = Time::Now() - std::exchange(_lastLook, Time::Now());
    // This must come before the first sighting of a look is taken. An object left without a
    // sighting in one look is forgotten, and its reaction time starts over when it comes back.
    _seenBefore = std::exchange(_seenNow, {});
    _threats.clear();
    _enemiesInSight.clear();
    AddShots(player);
    AddAreas(player);
    AddBeams();
    for (const auto& enemy : enemies) {
        if (!InSight(enemy->Position2D()) || !IsNoticed(enemy, false)) continue;
        _enemiesInSight.push_back(enemy);
        constexpr float ChargeSpeed = 4.5f;
        const float reach = enemy->GetComponent<StatsController>()->IsBoss() ? 1.5f : 0.6f;
        const Vec2 velocity = VelocityOf(enemy);
        _threats.push_back(
            {Shape::Circle(enemy->Position2D() + BodyOffset, reach), velocity, 1, Length(velocity) > ChargeSpeed});
    }
    // The 4.5 units leave room for the player's own walk. With a horizon of 0.6 s, a threat at 10
    // units per second is kept up to 4.5 + 6 = 10.5 units away.
    std::erase_if(_threats, [&](const Threat& threat) {
        constexpr float OwnReach = 4.5f;
        return threat.shape.NearestTo(player).distance > OwnReach + Length(threat.velocity) * Horizon();
    });
}

// Otherwise enemies are known wherever they are, and shots and areas are looked for near the player.
bool Threats::InSight(Vec2 point) const { return !_skill.seesOnlyTheScreen || View().Contains(point); }

bool Threats::IsNoticed(Ref<SceneObject> object, bool isShot) {
    // Taken even when the answer is yes at once, since VelocityOf needs a position from the look
    // before.
    const Sighting& sighting = SightingOf(object);
    if (!isShot && !_skill.reactsLateToEverything) return true;
    return Time::Now() - sighting.since >= _skill.reactionTime;
}

Threats::Sighting& Threats::SightingOf(Ref<SceneObject> object) {
    if (const auto now = _seenNow.find(object); now != _seenNow.end()) return now->second;
    const auto before = _seenBefore.find(object);
    // A known object keeps its first time and its misjudged course, so that the error stays the
    // same from look to look. For a new one the braces roll the turn before the speed, in a fixed
    // order.
    Sighting sighting = before != _seenBefore.end()
                            ? before->second
                            : Sighting{{}, Time::Now(), _dice.Range(-_skill.courseError, _skill.courseError),
                                       1 + _dice.Range(-_skill.speedError, _skill.speedError)};
    sighting.position = object->Position2D();
    return _seenNow[object] = sighting;
}

Vec2 Threats::VelocityOf(Ref<SceneObject> object) {
    // Anything faster has teleported, or is a pooled shot on its next flight.
    constexpr float FastestFlight = 25;
    const Sighting& sighting = SightingOf(object);
    const auto before = _seenBefore.find(object);
    // At first sight there is no earlier position, so the object counts as still. Two looks at the
    // same time would divide by zero.
    if (before == _seenBefore.end() || _sinceLastLook <= 0) return {};
    const Vec2 velocity = (sighting.position - before->second.position) / _sinceLastLook;
    if (Length(velocity) >= FastestFlight) return {};
    return sighting.turn == 0 && sighting.speed == 1 ? velocity : Rotated(velocity, sighting.turn) * sighting.speed;
}

void Threats::AddShots(Vec2 player) {
    constexpr float BlastRadius = 1.1f;
    const LayerMask layers = LayerMask::Of({"RangedProjectiles", "SpecialProjectile", "MortarShells"});
    const Rect view = View();
    const Vec2 centre = _skill.seesOnlyTheScreen ? view.Center() : player;
    // Half the diagonal reaches the view's corners: about 9.2 units for a view of 16 by 9. InSight
    // drops what the circle catches outside the view.
    const float radius = _skill.seesOnlyTheScreen ? Length(view.Size()) / 2 : Sight;
    std::vector<std::pair<float, Threat>> shots;
    for (const auto& collider : Physics::OverlapCircle(centre, radius, layers)) {
        const auto shot = collider->GetComponentInParent<ProjectileBase>();
        if (!shot || !shot->IsFlying() || shot->IsPlayer()) continue;
        const auto shell = shot.As<ProjectileMortar>();
        // A shell is seen by its shadow, where it will land.
        const Vec2 seenAt = shell ? shell->LandingPoint() : shot->Owner().Position2D();
        if (!InSight(seenAt)) continue;
        const Vec2 velocity = VelocityOf(shot->Owner());
        if (!IsNoticed(shot->Owner(), true)) continue;
        const Threat threat = shell ? Threat{Shape::Circle(shell->LandingPoint(), BlastRadius), {}, 0.6f, false}
                                    : Threat{collider->WorldShape(), velocity, 1, true};
        shots.emplace_back(Distance(seenAt, player), threat);
    }
    // Without this check, resizing a shorter list would add blank threats. The nearest shots end
    // up in front, in no order among themselves.
    if (static_cast<int>(shots.size()) > _skill.shotsInMind) {
        std::ranges::nth_element(shots, shots.begin() + _skill.shotsInMind, {}, &std::pair<float, Threat>::first);
        shots.resize(_skill.shotsInMind);
    }
    for (const auto& [distance, threat] : shots) _threats.push_back(threat);
}

void Threats::AddAreas(Vec2 player) {
    const auto near = [&](const char* layer) {
        std::vector<Ref<Collider>> found;
        for (const auto& collider : Physics::OverlapCircle(player, Sight, LayerMask::Of({layer}))) {
            // The nearest point is tested, not the centre, so that a large area counts as soon as
            // its near edge is in view.
            if (InSight(collider->WorldShape().NearestTo(player).point) && IsNoticed(collider->Owner(), false)) {
                found.push_back(collider);
            }
        }
        return found;
    };
    for (const auto& collider : near("EnemyAttack")) {
        _threats.push_back({collider->WorldShape(), VelocityOf(collider->Owner()), 1, true});
    }
    for (const auto& collider : near("Hazard")) {
        _threats.push_back({collider->WorldShape(), {}, collider->GetComponent<MudController>() ? 0.02f : 0.5f, false});
    }
}

void Threats::AddBeams() {
    for (const auto& beam : FindComponents<ProjectileBeam>()) {
        if (beam->IsPlayer() || !InSight(beam->Owner().Position2D()) || !IsNoticed(beam->Owner(), false)) continue;
        AddLine(beam->Owner().Position2D(), beam->EndPoint(), 1, true);
    }
    for (const auto& tell : FindComponents<BeamEffect>()) {
        const SceneObject& line = *tell->GraphicsPivot();
        if (!InSight(line.Position2D()) || !IsNoticed(tell->Owner(), false)) continue;
        // The line ends at the pivot's local point (1, 0, 0), so the pivot's scale and rotation
        // give its length and direction. It costs less than a beam and never sets firstHit.
        AddLine(line.Position2D(), ToVec2(line.TransformPoint({1, 0, 0})), 0.4f, false);
    }
}

void Threats::AddLine(Vec2 from, Vec2 to, float weight, bool strikes) {
    constexpr float Width = 0.3f;
    if (from == to) return;
    // The width is added to the length: a line from (0, 0) to (4, 0) becomes 4.3 by 0.3 around (2,
    // 0).
    const Shape line = Shape::Capsule((from + to) / 2.f, {Distance(from, to) + Width, Width}, Normalized(to - from));
    _threats.push_back({line, {}, weight, strikes});
}

Threats::Risk Threats::RiskOf(Vec2 start, Vec2 velocity, float room) const {
    constexpr int Steps = 12;
    constexpr float Margin = 0.35f;
    // What lies still is passed in several steps, so that each counts for a part of a hit.
    constexpr float StepShare = 0.4f;
    Risk risk{0, 2 * Horizon()};
    for (int step = 1; step <= Steps; ++step) {
        const float time = Horizon() * step / Steps;
        const Vec2 body = start + BodyOffset + ClampLength(velocity * time, room);
        for (const Threat& threat : _threats) {
            // Moving the body back along the threat's path gives the same gap as moving the threat
            // forward, without a shifted copy of its shape.
            const float gap = threat.shape.NearestTo(body - threat.velocity * time).distance - BodyRadius;
            if (gap >= Margin) continue;
            // Deeper is worse, which leads out of an area that one already stands in.
            const float nearness = gap > 0 ? 0.4f * (1 - gap / Margin) : 1 - gap;
            // A gap of 0.175 gives a nearness of 0.4 * 0.5 = 0.2, while contact gives at least 1.
            // Sooner weighs more: the last factor is 1.25 at 0.05 s and 0.7 at 0.6 s.
            risk.cost += threat.weight * nearness * StepShare * (1.3f - time);
            if (gap <= 0 && threat.strikes) risk.firstHit = std::min(risk.firstHit, time);
        }
    }
    return risk;
}
