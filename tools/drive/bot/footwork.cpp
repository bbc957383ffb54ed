/*
 * Finds the way to a place over the navigation mesh, measures the free room ahead and picks the
 * direction of the next step. WayTo gives a direction that can serve as the wish for Choose.
 * Choose weighs that wish against the risk that Threats sees in 16 directions and in standing
 * still.
 */
#include "drive/bot/footwork.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/physics.h"

Vec2 Footwork::WayTo(Vec2 from, Vec2 goal) {
    constexpr float Reach = 2;
    constexpr float AtCorner = 0.25f;
    const auto surface = NavSurface::Near(from, Reach);
    const auto start = surface ? surface->Mesh()->Nearest(from - surface->Origin(), Reach) : std::nullopt;
    // With no mesh close by there is no route to follow, so the way is straight to the goal.
    if (!start) return Normalized(goal - from);

    NavRoute route(surface->Mesh(), *start);
    route.SetGoal(goal - surface->Origin());
    Vec2 corner = route.NextLeg().corner;
    // A step is longer than the last bit of a leg, and would swing back and forth round its end.
    if (Distance(corner, start->position) < AtCorner) {
        route.MoveTo(corner);
        corner = route.NextLeg().corner;
    }
    return Normalized(corner + surface->Origin() - from);
}

bool Footwork::CanReach(Vec2 from, Vec2 goal) {
    const auto surface = NavSurface::Near(from, 2);
    return surface && surface->CanWalk(from, goal, 0.7f);
}

float Footwork::RoomAhead(Vec2 from, Vec2 direction, float limit) {
    // Thinner than the feet, so that a wall alongside does not count.
    constexpr float Probe = 0.15f;
    const CastHit wall = Physics::CircleCast(from, Probe, direction, limit, LayerMask::Of({"Obstacle"}));
    return wall ? std::max(0.f, wall.distance - Probe) : limit;
}

Footwork::Step Footwork::Choose(const Threats& threats, Vec2 from, float speed, Vec2 wish, Vec2 lastDirection,
                                float daring) {
    constexpr int Directions = 16;
    constexpr float WishWorth = 0.15f;
    constexpr float SteadinessWorth = 0.02f;
    constexpr float ShortWay = 0.25f;

    Step best{{}, threats.RiskOf(from, {}, 0)};
    // Standing still is the score to beat. With no wish it gets 0.15, while a direction gets at
    // most 0.02 for steadiness, so the bot stays put unless moving saves over 0.13 of risk.
    float bestScore = -best.risk.cost + (wish == Vec2(0, 0) ? WishWorth : 0);
    for (int i = 0; i < Directions; ++i) {
        const Vec2 direction = DirectionAt(AngleOf(wish) + i * 360.f / Directions);
        const float room = RoomAhead(from, direction, speed * threats.Horizon());
        const Threats::Risk risk = threats.RiskOf(from, direction * speed, room);
        const float appeal = WishWorth * daring * Dot(direction, wish) + SteadinessWorth * Dot(direction, lastDirection);
        // Steadiness aside, following the wish at a risk of 0.2 scores 0.15 - 0.2 = -0.05 when
        // daring is 1, and loses to standing still at no risk; at 2 it scores 0.1 and wins. With
        // less than 0.25 of room the appeal shrinks, so walls do not attract.
        const float score = appeal * Clamp01(room / ShortWay) - risk.cost;
        if (score > bestScore) {
            bestScore = score;
            best = {direction, risk};
        }
    }
    return best;
}
