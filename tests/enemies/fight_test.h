#pragma once

#include <set>

#include "combat/projectiles/projectile_base.h"
#include "engine/core/time.h"
#include "support/arena_test.h"

// An ArenaTest that can watch what is shot.
class FightTest : public ArenaTest {
protected:
    struct Launch {
        Ref<ProjectileBase> projectile;
        Vec2 position;
        float angle;
        float time;
    };

    // Runs, and gives the projectiles that took off meanwhile, as they were first seen.
    std::vector<Launch> WatchShots(float seconds) {
        std::vector<Launch> launches;
        std::set<ObjectId> flying;
        for (const float end = Time::Now() + seconds; Time::Now() < end;) {
            Step();
            const std::set<ObjectId> before = std::exchange(flying, {});
            for (const auto& shot : FindComponents<ProjectileBase>()) {
                flying.insert(shot.Id());
                if (before.contains(shot.Id())) continue;
                launches.push_back({shot, shot->Owner().Position2D(), AngleOf(shot->Direction()), Time::Now()});
            }
        }
        return launches;
    }

    // The game time that passes until the condition holds; a failure if it never does.
    float TimeUntil(const Callback<bool()>& condition, float limit = 15) {
        const float start = Time::Now();
        EXPECT_TRUE(RunUntil(condition, limit));
        return Time::Now() - start;
    }

    void MovePlayer(Vec2 position) { player->Owner().SetPosition(position); }
};
