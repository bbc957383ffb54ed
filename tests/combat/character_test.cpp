/*
 * Tests the player's character in a running arena: walking, pushes, aiming, the weapon's place,
 * quorins, revival and the cameras that follow it. Each test sets up its scene with enemies,
 * colliders or held keys, lets the game run on with Step or Run, and compares what the components
 * then report. The order of the steps matters, as most tests go through several stages and build
 * on the state the stage before has left.
 */
#include "combat/camera/camera_point_controller.h"
#include "combat/characters/body_parts.h"
#include "combat/characters/character_animation_controller.h"
#include "combat/characters/character_movement_controller.h"
#include "combat/characters/target_manager.h"
#include "combat/weapons/player_runtime_stats.h"
#include "combat/weapons/weapon_graphics_controller.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/collider.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "run/static_event_router.h"
#include "support/arena_test.h"

namespace {

class CharacterTest : public ArenaTest {
protected:
    Ref<TargetManager> Aim() { return player->GetComponent<TargetManager>(); }
    static std::shared_ptr<RuntimeQuorin> Quorin(const std::string& name) {
        return std::make_shared<RuntimeQuorin>(Resources::Load<QuorinData>("Quorins/" + name));
    }
};

TEST_F(CharacterTest, WalksAtItsSheetsSpeedUnlessBlocked) {
    VirtualInput::SetKey(EKey::A, true);
    Run(1);
    // One unit of time at the sheet's speed covers just that distance, to the left and so
    // negative. The tolerance leaves room for the start.
    EXPECT_NEAR(player->Owner().Position().x, -player->GetCharacterSheet()->MovementSpeed(), 0.3f);
    EXPECT_TRUE(BodyParts::IsMirrored(*player->Animation()->GetSpriteRenderer()));
    EXPECT_EQ(player->Animation()->GetAnimator()->CurrentState(), "Walk");

    // Two blocks under one name and a single release must leave one block standing. The key is
    // still held, so the walk would resume if blocks were kept as a mere set of names.
    player->BlockCharacter("Test");
    player->BlockCharacter("Test");
    player->ReleaseCharacter("Test");
    Step(2);
    EXPECT_EQ(player->Movement()->Velocity(), Vec2(0, 0));
}

TEST_F(CharacterTest, PushesAddUpOverrideTheStickAndEndOnce) {
    VirtualInput::SetKey(EKey::A, true);
    PushController& pushes = player->Movement()->Push();
    int ends = 0;
    // Only the direction of the vector counts, not its length: {0, 3, 0} with force 4 gives 4
    // upwards, not 12. With the second push, the sum is (2, 4), and the held key adds nothing to
    // it.
    pushes.Push({0, 3, 0}, 4, 0.2f)->OnPushEnd.AddListener([&] { ++ends; });
    pushes.Push({1, 0, 0}, 2, 0.4f);
    // A push without a direction has nowhere to go. It must end at once despite its duration of 5,
    // and still report its end, which is the first one counted.
    pushes.Push({0, 0, 0}, 9, 5)->OnPushEnd.AddListener([&] { ++ends; });
    Step();
    EXPECT_EQ(player->Movement()->Velocity(), Vec2(2, 4));
    EXPECT_EQ(ends, 1);
    Run(0.3f);
    EXPECT_EQ(player->Movement()->Velocity(), Vec2(2, 0));
    Run(0.2f);
    // The first push has ended by now and reported it once. The second has run out as well, but
    // has no listener, so the count stays at 2.
    EXPECT_EQ(ends, 2);

    VirtualInput::SetKey(EKey::A, false);
    // Time to come to rest, so that the dash has no current walk to take its direction from.
    Run(0.5f);
    EXPECT_LT(player->Movement()->Dash()->CurrentForce().x, 0) << "from a standstill, the way it last walked";
}

// A crate is cover too, until it breaks. What lies beyond the screen's edge, as the bottom one, is not aimed at, and
// nor is one behind cover: the aim then follows the walk.
TEST_F(CharacterTest, AimPrefersTheVisibleThenTheShieldedAndNeverTheHidden) {
    // The wall spans x from 0.85 to 1.15 and y from -0.6 to 1.4, so it covers the enemy at (2, 0),
    // the nearest of all.
    Build(R"({"layer": "ProjectileBlockers", "position": [1, 0.4], "components": {"BoxCollider": {"size": [0.3, 2]}}})");
    Spawn({2, 0});
    const auto crate = Place("props/crate", {0, -1.3});
    const auto behindCrate = Spawn({0, -2.6});
    const auto shielded = Spawn({-3, 0});
    // At a distance of 3 it is nearer than the two visible ones below, yet must be chosen after
    // them because it cannot be hurt.
    shielded->CanTakeDamage.Block("Test");
    const auto far = Spawn({-4.2, 1.5});
    const auto near = Spawn({0, 4});
    Spawn({-11, 0});
    Spawn({0, -5.6});
    // `near` is 4 away and `far` about 4.5. Removing each target once it is confirmed brings the
    // next choice to light.
    for (const auto& expected : {near, far, shielded}) {
        Step(3);
        EXPECT_EQ(Aim()->ClosestTarget(), &expected->Owner());
        EXPECT_EQ(Aim()->TargetPosition().y, expected->Owner().Position().y + 0.45f);
        Destroy(&expected->Owner());
    }
    Step(3);
    // Four enemies are still alive here: two behind cover and two beyond the screen's edge.
    EXPECT_FALSE(Aim()->ClosestTarget());
    EXPECT_FALSE(Aim()->IsTargetOnSight());
    Run(0.6f);
    EXPECT_EQ(Aim()->TargetDirection(), Vec3(1, 0, 0));

    // Cover is judged anew, so the enemy behind the crate becomes a target as soon as the crate is
    // gone.
    Destroy(crate);
    Step(3);
    EXPECT_EQ(Aim()->ClosestTarget(), &behindCrate->Owner());

    const Vec3 aimed = Aim()->TargetDirection();
    player->CanMoveAim.Block("Test");
    // The new target stands to the left while the aim points down, so any movement of the blocked
    // aim would show in the comparison.
    Aim()->OverrideTarget(Spawn({-2, 0})->Owner());
    Step(3);
    EXPECT_EQ(Aim()->TargetDirection(), aimed);
}

// Everything of an area that stops shots hides what stands behind it, on the player's row and a little off it, where a
// thin line of sight could slip past what the shots hit.
TEST_F(CharacterTest, WhatStopsShotsInEachAreaHidesFromTheAim) {
    // Each letter is a tile of the room's rows and gets a round of its own at both heights.
    const std::vector<std::pair<std::string, std::string>> areas = {
        {"planet", "oi#c"}, {"comet", "oi#c"}, {"star", "oi#c"}, {"satellite", "oi#c"}, {"void", "oic"}};
    for (const auto& [area, blockers] : areas) {
        for (const char blocker : blockers) {
            for (const float rise : {0.f, 0.4f}) {
                SCOPED_TRACE(fmt::format("{} '{}', {} up", area, blocker, rise));
                // Doubled braces are literal ones to fmt. The blocker stands one column to the
                // right of the row's middle, on the side where the hidden enemy is placed.
                const auto room = Build(fmt::format(
                    R"({{"components": {{"Room": {{"theme": "Rooms/{}", "rows": ["...........", "......{}....", "..........."]}}}}}})",
                    area, blocker));
                Step();
                const auto hidden = Spawn({3, rise});
                // Farther off than the hidden enemy, 4.2 against 3, so it is chosen only if the
                // blocker really hides the other.
                const auto decoy = Spawn({-4.2f, 0});
                Step(3);
                EXPECT_EQ(Aim()->ClosestTarget(), &decoy->Owner());
                Destroy(&decoy->Owner());
                // With the decoy gone, the hidden enemy must not be taken even as the last one
                // left.
                Step(3);
                EXPECT_FALSE(Aim()->ClosestTarget());
                Destroy(&hidden->Owner());
                Destroy(room);
                Step();
            }
        }
    }
}

TEST_F(CharacterTest, TheWeaponGoesBehindTheBodyWhenItAimsUp) {
    const auto body = player->Animation()->GetAnimator()->GetComponent<SortingGroup>();
    const auto weapon = player->WeaponGraphics()->GetSpriteRenderer();
    Step(2);
    EXPECT_GT(weapon->SortingOrder(), body->SortingOrder());
    // Mostly above but a little to the right, so the aim points up while the side is still well
    // defined.
    Spawn({1, 4});
    Step(4);
    EXPECT_LT(weapon->SortingOrder(), body->SortingOrder());
    EXPECT_EQ(player->Animation()->GetAnimator()->GetFloat("Side"), 1);
}

TEST_F(CharacterTest, QuorinsImproveTheRunAndEarnItsAllegiance) {
    PlayerRuntimeStats& run = GlobalStatsManager::PlayerStats();
    const auto health = Quorin("Thump"), speed = Quorin("Skitter"), zest = Quorin("Zest");
    // An empty slot in the middle must not stop the later ones from working, and the same quorin
    // twice must count twice: the two bonus traits below are both from Zest.
    run.EquipedQuorins = {health, nullptr, speed, zest, zest};
    // Copied before the activation changes it. The bonus raises the maximum only; the current
    // health stays at this old value.
    const float fullHealth = run.MaxHealth;
    player->ActivateQuorins();
    EXPECT_FLOAT_EQ(run.MaxHealth, fullHealth * (1 + health->Amount()));
    EXPECT_EQ(run.Health, fullHealth);
    EXPECT_FLOAT_EQ(player->Movement()->CharacterSpeed(),
                    player->GetCharacterSheet()->MovementSpeed() * (1 + speed->Amount()));
    // ASSERT rather than EXPECT, as the next line would read past the end of a shorter list.
    ASSERT_EQ(run.TemporaryBonusTraits.size(), 2u);
    EXPECT_EQ(run.TemporaryBonusTraits[1].at(0).y, zest->AmountTrait(0));

    // Only allegiance may count as experience: 7 is expected, not 12.
    StaticEventRouter::OnCollectLootCurrency().Trigger({ECurrencyType::SoftCurrency, 5, {}});
    StaticEventRouter::OnCollectLootCurrency().Trigger({ECurrencyType::Allegiance, 7, {}});
    EXPECT_EQ(health->CurrentXp(), 7);
}

TEST_F(CharacterTest, ARevivedPlayerIsTheNewCharacterWholeAndFree) {
    WriteAsset("data/Burly.json", R"({"extends": "Characters/Mirek", "_health": 300, "_hitCollisionSize": 0.6})");
    const auto next = Resources::Load<CharacterSheet>("Burly");
    // Taken before the death, so that the same object can be seen to leave the player and to
    // return to it.
    SceneObject& body = player->Animation()->GetAnimator()->Owner();
    player->Stats()->TakeHazardDamage(9999, "");
    Run(3);
    EXPECT_TRUE(player->Owner().IsActive());
    EXPECT_FALSE(body.IsChildOf(player->Owner()));

    player->ChangeSheet(next);
    player->Animation()->SetAnimator(next);
    player->Revive();
    Run(0.15f);
    for (const auto& part : player->Animation()->BodyRenderers()) EXPECT_FALSE(part->IsEnabled());
    // Both kinds of damage arrive while the body is still invisible. A health of 300 shows that
    // the new sheet applies and that neither hit of 10 got through.
    player->Stats()->TakeDamage(PlainHit(10), {}, {});
    player->Stats()->TakeHazardDamage(10, "");
    EXPECT_EQ(player->Stats()->CurrentHealth(), 300);
    EXPECT_EQ(player->Owner().Find("Hurtbox")->GetComponent<CircleCollider>()->Radius(), 0.6f);

    Run(3.1f);
    EXPECT_TRUE(body.IsChildOf(player->Owner()));
    EXPECT_LT(Distance(body.Position(), player->Owner().Position()), 0.001f);
    EXPECT_EQ(player->Animation()->GetAnimator()->CurrentState(), "Idle");
    for (const auto& part : player->Animation()->BodyRenderers()) EXPECT_TRUE(part->IsEnabled());
    // Whatever death and revival have blocked must be released again; a block left over would keep
    // the revived character from moving, shooting or being hurt.
    for (const Semaphore* permission : {&player->CanMove, &player->CanShot, &player->CanUseSkill, &player->CanTakeDamage,
                                        &player->CanTakeDamageOnHazards, &player->WeaponGraphics()->ShowWeapon}) {
        EXPECT_TRUE(permission->Free()) << permission->ToString();
    }
}

TEST_F(CharacterTest, TheCameraLeansToTheTargetCutsOnATeleportAndOnlyWidens) {
    const auto point = FindComponent<CameraPointController>();
    const auto camera = Camera::Main();
    Spawn({5, 0});
    Run(2);
    // An enemy 5 away draws the view 1 towards it.
    EXPECT_NEAR(camera->Owner().Position().x, 1, 0.02f);

    player->Owner().SetPosition(Vec2(-9, 0));
    point->TeleportToTarget();
    // Very few steps on purpose: a camera that glides to its place would still be on its way.
    Step(2);
    EXPECT_NEAR(camera->Owner().Position().x, -9, 0.02f);

    point->SetSize(4.5f);
    Run(2);
    // Asking for a smaller size must leave the wider view as it is.
    point->SetSize(3);
    Run(1);
    EXPECT_EQ(camera->OrthographicSize(), 4.5f);
}

// A walk leaves the view a little behind; an evade, many times as fast, no further, so that the view does not swing
// after it and the player does not land at the screen's edge, under the HUD.
TEST_F(CharacterTest, AnEvadeDoesNotLeaveTheViewBehind) {
    const auto camera = Camera::Main();
    const auto behind = [&] { return Distance(camera->Owner().Position2D(), player->Owner().Position2D()); };
    VirtualInput::SetKey(EKey::D, true);
    Run(1);
    const float walking = behind();
    // The walk has to leave a visible gap, or the limit drawn from it below would say little.
    EXPECT_GT(walking, 0.5f);
    VirtualInput::SetKey(EKey::LeftShift, true);
    float farthest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        // The largest gap may come in the middle of the evade, so every frame is measured and not
        // just the last.
        farthest = std::max(farthest, behind());
    }
    VirtualInput::SetKey(EKey::LeftShift, false);
    EXPECT_GT(player->Owner().Position().x, 1.5f * player->GetCharacterSheet()->MovementSpeed()) << "it evaded";
    EXPECT_LT(farthest, walking + 0.5f);
}

TEST_F(CharacterTest, TheStandAloneCameraKeepsItsViewInsideTheBounds) {
    // The box's left side is at 10.5 - 0.5 = 10, only 2 to the right of the hero. The view must
    // therefore stop there instead of centring on the hero, while its height, with no bound near,
    // still follows the hero to 1.
    const auto rig = Build(R"({"children": [
        {"name": "Hero", "position": [8, 1]},
        {"layer": "CameraBounds", "position": [10.5, 0], "components": {"BoxCollider": {"size": [1, 40]}}},
        {"name": "Eye", "components": {"Camera": {"size": 3}, "CameraController": {
            "_cam": ".", "_target": "../Hero", "_cameraBoundLayerMask": ["CameraBounds"],
            "_rayOrigins": [[0,0],[0,0],[0,0],[0,0],[0,0],[0,0],[0,0],[0,0],[0.5,0.5],[0.5,0.5],[0.5,0.5],[0.5,0.5]],
            "_rayDirections": [[0,1],[0,1],[0,1],[0,1],[0,1],[0,1],[0,1],[0,1],[0,1],[1,0],[0,-1],[-1,0]]}}}]})");
    Run(1);
    const Rect view = rig->GetComponentInChildren<Camera>()->VisibleArea();
    EXPECT_NEAR(view.Max().x, 10, 0.02f);
    EXPECT_NEAR(view.Center().y, 1, 0.02f);
}

}  // namespace
