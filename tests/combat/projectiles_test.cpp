/*
 * Fires single projectiles straight from the pool, without a weapon's trigger, and checks how they
 * pierce, ricochet, bounce, steer, land and end. A test first sets the fixture's shared modifiers
 * and places targets and walls, then shoots from a fixed muzzle and lets the game run. Health lost
 * tells who was hit and in which order, because each pierce or ricochet halves the damage of 100.
 * Modifiers stay set for the later shots of the same test, so the order of the calls matters.
 */
#include "combat/damage/damage_info.h"
#include "combat/projectiles/projectile_homing.h"
#include "combat/projectiles/projectile_mortar.h"
#include "combat/effects/effect_controller_base.h"
#include "support/weapon_test.h"

namespace {

class ProjectilesTest : public WeaponTest {
protected:
    // The height at which the targets of a row are hit.
    static constexpr Vec2 Muzzle{0, 0.4f};

    void SetUp() override {
        // At 600 units a second, even a step of a hundredth of a second covers 6 units, far more
        // than the thickness of the wall it is shot at.
        WriteAsset("templates/fast.json", R"({ "template": "projectiles/player/bullet",
            "components": { "ProjectileDefault": { "_speed": 600 } } })");
        WeaponTest::SetUp();
        Equip({"Riveter"});
    }

    // A full hit costs 100, so losses of 50 and 25 show one and two halvings. Only the range
    // differs between callers.
    static std::shared_ptr<DamageInfo> Damage(float range) {
        return std::make_shared<DamageInfo>(100, 0, false, false, 1, 0, 0, false, EElement::none, 0, range);
    }
    static Ref<ProjectileBase> Spawn(std::string_view path) {
        return ProjectilesManager::Instance()->Spawn(Resources::LoadTemplate(path));
    }
    // The shot is handed a pointer to the fixture's modifiers, so set them before calling this.
    Ref<ProjectileBase> Shoot(Vec2 direction = {1, 0}, std::string_view path = "projectiles/player/bullet", float range = 20) {
        const auto bullet = Spawn(path);
        bullet->StartBehaviour(Damage(range), Muzzle, direction, &modifiers, true);
        return bullet;
    }
    Ref<ProjectileHoming> Launch(Ref<CharacterDataController> target, Vec2 direction = {1, 0}) {
        const auto missile = Spawn("projectiles/player/hornet").As<ProjectileHoming>();
        // A missing target is passed on as a null pointer. The range of 0 does not hold a missile
        // back: it still reaches targets units away.
        missile->StartBehaviour(Damage(0), Muzzle, target ? &target->Owner() : nullptr, Weapon(), direction, &modifiers, true);
        return missile;
    }
    void AllowPiercing() {
        modifiers.SetIsPiercingShot(true);
        modifiers.SetPiercingShotDamageDecay(0.5f);
    }
    void AllowRicochets(int count) {
        modifiers.SetIsRicochetShot(true);
        modifiers.SetMaxRicochets(count);
        modifiers.SetRicochetRange(2.5f);
        modifiers.SetRicochetShotDamageDecay(0.5f);
    }

    ProjectileModifiers modifiers;
};

TEST_F(ProjectilesTest, AFastShotNeverPassesAThinWallWhateverStandsBeforeIt) {
    AllowPiercing();
    AddWall({4, 0}, {0.05f, 6});
    const auto behind = AddTarget({5.5f, 0});
    // Each call shoots into whatever has been placed so far, so the three cases build on each
    // other. The target behind the wall must stay unhurt throughout.
    const auto expectStopped = [&](const char* what) {
        const auto bullet = Shoot({1, 0}, "fast");
        Step(2);
        EXPECT_FALSE(bullet->IsFlying()) << what;
        EXPECT_EQ(HealthLost(behind), 0) << what;
    };
    expectStopped("nothing");

    const auto pierced = AddTarget({3, 0});
    expectStopped("a target to pierce");
    EXPECT_EQ(HealthLost(pierced), 100);

    // Six invulnerable targets stand from x = 1 to x = 2, all of them met before the wall. However
    // many hits one step collects, the wall has to be among them.
    for (int i = 0; i < 6; ++i) AddTarget({1 + 0.2f * i, 0})->Stats()->Invulnerable.Block("Test");
    expectStopped("a crowd that fills the sweep");
}

TEST_F(ProjectilesTest, APiercingShotWeakensWithEachTargetAndGetsItsRangeAnew) {
    AllowPiercing();
    const std::array row{AddTarget({2, 0}), AddTarget({4, 0}), AddTarget({6, 0})};
    // The range of 2.5 reaches only the first target from the muzzle. The others, 2 apart, can be
    // hit only if each pierce starts the range again.
    Shoot({1, 0}, "projectiles/player/bullet", 2.5f);
    Run(1);
    EXPECT_EQ(HealthLost(row[0]), 100);
    EXPECT_EQ(HealthLost(row[1]), 50);
    EXPECT_EQ(HealthLost(row[2]), 25);
}

TEST_F(ProjectilesTest, AShotPassesTheInvulnerableAndStopsInTheNextTarget) {
    // Piercing is off here, so passing the first target is due to its invulnerability alone, and
    // the second one ends the shot.
    const std::array row{AddTarget({2, 0}), AddTarget({4, 0}), AddTarget({6, 0})};
    row[0]->Stats()->Invulnerable.Block("Test");
    Shoot();
    Run(1);
    EXPECT_EQ(HealthLost(row[0]), 0);
    EXPECT_EQ(HealthLost(row[1]), 100);
    EXPECT_EQ(HealthLost(row[2]), 0);
}

TEST_F(ProjectilesTest, AShotRicochetsExactlyItsLimitAndNeverToTheTargetJustHit) {
    AllowRicochets(2);
    const auto first = AddTarget({3, 0});
    // With nobody else near, the shot must end at its first hit and not turn back to the same
    // target.
    const auto alone = Shoot();
    Run(0.4f);
    EXPECT_FALSE(alone->IsFlying());

    const auto second = AddTarget({3, 2});
    Shoot();
    Run(1.5f);
    // The lone shot took 100. The next one hits the first target for 100, the second for 50 and
    // the first again for 25, which uses up both ricochets.
    EXPECT_EQ(HealthLost(first), 100 + 100 + 25);
    EXPECT_EQ(HealthLost(second), 50);
}

TEST_F(ProjectilesTest, ARicochetShotWithNoOneToTurnToStopsThoughItCouldPierce) {
    AllowPiercing();
    AllowRicochets(2);
    // The second target is 4 away from the first, beyond the ricochet reach of 2.5, yet straight
    // on for a shot that pierced.
    const auto first = AddTarget({2, 0}), farBehind = AddTarget({6, 0});
    const auto bullet = Shoot();
    Run(1);
    EXPECT_FALSE(bullet->IsFlying());
    EXPECT_EQ(HealthLost(first), 100);
    EXPECT_EQ(HealthLost(farBehind), 0);
}

TEST_F(ProjectilesTest, AShotShowsItsHitOnlyWhereItEndsAndTurnsToTheNextTargetsFeet) {
    // The mark's life of 9 outlasts the few seconds that this test runs, so a mark made at any
    // point is still there to be counted.
    WriteAsset("templates/mark.json", R"({ "components": { "ParticleEffectController": { "_particleSystems": ["."] },
        "ParticleSystem": { "burst": 1, "life": 9 } } })");
    WriteAsset("data/Mark.json", R"({ "type": "EffectData", "_visualEffect": "@mark" })");
    WriteAsset("templates/marked.json", R"({ "template": "projectiles/player/bullet",
        "components": { "ProjectileDefault": { "_hitEffect": "Mark" } } })");
    const auto marks = [] {
        return std::ranges::count_if(FindComponents<EffectControllerBase>(),
                                     [](const auto& effect) { return effect->Owner().Name() == "mark(Clone)"; });
    };
    const std::array row{AddTarget({2, 0}), AddTarget({4, 0}), AddTarget({6, 0})};
    AllowPiercing();
    Shoot({1, 0}, "marked", 2.5f);
    Run(1);
    EXPECT_EQ(HealthLost(row[2]), 25);
    EXPECT_EQ(marks(), 0) << "through a row, and out of range";

    AllowRicochets(2);
    const auto bullet = Shoot({1, 0}, "marked");
    // The first shot already took 100 from this target, so more than 100 means that the second
    // shot has arrived.
    RunUntil([&] { return HealthLost(row[0]) > 100; }, 1);
    Step();
    // From about (2, 0.4) to the feet at (4, 0) the slope is -0.4 / 2, which makes y about -0.2 in
    // a unit direction.
    EXPECT_LT(bullet->Direction().y, -0.1f) << "aimed at the feet, below the shot's height";
    Run(1.5f);
    EXPECT_FALSE(bullet->IsFlying());
    EXPECT_EQ(marks(), 1) << "two ricochets, then the end";
}

TEST_F(ProjectilesTest, AShotBouncesOnceMoreThanItsLimitEvenAtAGlancingAngle) {
    modifiers.SetIsBouncingShot(true);
    modifiers.SetMaxBounces(1);
    // The walls leave a corridor from y = 0.1 to y = 0.7, with the muzzle in its middle at 0.4.
    AddWall({0, 0.9f}, {100, 0.4f});
    AddWall({0, -0.1f}, {100, 0.4f});
    for (const float angle : {90.f, 45.f, 15.f}) {
        const auto bullet = Shoot(DirectionAt(angle));
        int turns = 0;
        // All three angles start upwards, hence a heading of 1. A change in the sign of y counts
        // as one turn, and the contact that ends the shot adds none.
        for (float heading = 1; bullet->IsFlying(); Step()) {
            if (std::exchange(heading, Sign(bullet->Direction().y)) != Sign(bullet->Direction().y)) ++turns;
        }
        EXPECT_EQ(turns, 2) << angle;
    }
}

TEST_F(ProjectilesTest, ASlowedShotFadesJustPastItsRangeAndItsObjectIsUsedAgain) {
    modifiers.SetSpeedNerf(0.5f);
    const auto bullet = Shoot({1, 0}, "projectiles/player/bullet", 3.5f);
    Run(0.5f);
    // Being near 3.5 after half a second means about 7 units a second. Without a limit the shot
    // would be near 4.55 after 0.65 s, so staying below 3.9 shows that the range ended it.
    EXPECT_NEAR(bullet->Owner().Position().x, 3.5f, 0.2f);
    Run(0.15f);
    EXPECT_FALSE(bullet->Owner().IsActive());
    EXPECT_LT(bullet->Owner().Position().x, 3.9f);

    const int objects = ProjectilesManager::Instance()->Owner().ChildCount();
    for (int shot = 0; shot < 50; ++shot) {
        const auto next = Shoot();
        next->StopBehaviour();
        // Stopping twice must return the object to the pool once. Otherwise the two shots at the
        // end could share one object, and only one would be counted as flying.
        next->StopBehaviour();
    }
    EXPECT_EQ(ProjectilesManager::Instance()->Owner().ChildCount(), objects);
    Shoot();
    Shoot();
    EXPECT_EQ(Flying().size(), 2u);
}

TEST_F(ProjectilesTest, APooledMissileFliesEveryTimeAsItDidTheFirst) {
    modifiers.SetSpeedNerf(0.5f);
    const auto above = AddTarget({0, 3.5f}), below = AddTarget({0, -3});
    std::vector<Vec2> velocities;
    for (int flight = 0; flight < 8; ++flight) {
        // Four flights go up and four down. Flight 3 must match flight 0 exactly, and flight 7
        // must have dropped the upward course of the earlier ones.
        const auto missile = Launch(flight < 4 ? above : below);
        Run(0.4f);
        velocities.push_back(missile->Velocity());
        missile->StopBehaviour();
    }
    EXPECT_NEAR(Length(velocities[0]), 5, 0.01f);
    EXPECT_EQ(velocities[3], velocities[0]);
    EXPECT_GT(velocities[3].y, 0);
    EXPECT_LT(velocities[7].y, 0);
}

TEST_F(ProjectilesTest, AMissileRicochetsOnContactButNotWhenItsTimeIsUp) {
    AllowRicochets(1);
    const auto first = AddTarget({3, 0}), second = AddTarget({4.5f, 1});
    const auto missile = Launch(first);
    Run(1.5f);
    EXPECT_FALSE(missile->IsFlying());
    // The blast lands a step after the ricochet has weakened the missile's record, which it shares.
    EXPECT_EQ(HealthLost(first), 50);
    EXPECT_EQ(HealthLost(second), 50);

    // Slowed this much, the missile barely leaves the muzzle before its time is up. The wide
    // ricochet range puts targets within reach, so only the missing contact keeps it from flying
    // on.
    modifiers.SetSpeedNerf(0.99f);
    modifiers.SetRicochetRange(20);
    const auto crawler = Launch(first);
    Run(2.1f);
    EXPECT_FALSE(crawler->IsFlying());
}

TEST_F(ProjectilesTest, AMissileHoldsOnToADeadTargetUntilItWouldSteer) {
    AllowRicochets(1);
    // The target in the way is within 2.5 of the third one at (1.5, 2) but 6.5 from the fallen
    // one, so the third is the one to ricochet to.
    const auto fallen = AddTarget({8, 0}), inTheWay = AddTarget({1.5f, 0});
    AddTarget({1.5f, 2});
    const auto missile = Launch(fallen);
    fallen->Stats()->TakeDamageSpecial(1e6f);
    ASSERT_TRUE(RunUntil([&] { return HealthLost(inTheWay) > 0; }, 0.5f));
    Step();
    EXPECT_TRUE(missile->IsFlying()) << "it ricochets off the first it meets";
}

TEST_F(ProjectilesTest, AMissileSteersForItsTargetsFeetNotItsMiddle) {
    const auto target = AddTarget({4, 0});
    const auto missile = Launch(target);
    Run(0.7f);
    // The missile starts level at height 0.4, so it gains a downward speed only by steering for a
    // point below that.
    EXPECT_LT(missile->Velocity().y, 0);
}

TEST_F(ProjectilesTest, ASlowedShellLandsLaterOnTheSameSpot) {
    const auto shell = Spawn("projectiles/player/boil").As<ProjectileMortar>();
    // The third argument is the landing spot, not a direction. The slowdown of 0.5 may change the
    // time of landing but not the place.
    shell->StartBehaviour(Damage(0), Muzzle, {4, 1}, Weapon(), true, 0.5f);
    Run(0.85f);
    EXPECT_TRUE(shell->IsFlying());
    Run(0.1f);
    EXPECT_FALSE(shell->IsFlying());
    EXPECT_EQ(shell->Owner().Position2D(), Vec2(4, 1));
}

}  // namespace
