/*
 * Plays the characters' evasions in a simulated fight and checks what they do to the player, to
 * enemies and to shots in flight. Evade asks for an evasion, Run and Step let game time pass, and
 * the expectations read the state at that instant, so the seconds between the calls are part of
 * what is tested. The crew-wide tests put six characters through one scenario and end in a shared
 * clean-up check. The others follow a single effect, timed by hand or from its config.
 */
#include <unordered_map>
#include <unordered_set>

#include "combat/effects/effect_controller_base.h"
#include "combat/characters/character_movement_controller.h"
#include "combat/hazards/player_damage_area.h"
#include "combat/weapons/weapon_graphics_controller.h"
#include "enemies/evasions/evasion_configs.h"
#include "enemies/evasions/void_behaviour.h"
#include "engine/audio/audio.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/navigation/nav_agent.h"
#include "progress/audio/sound.h"
#include "progress/save/character_save_list.h"
#include "support/powers_test.h"

namespace {

class Evasions : public PowersTest {
protected:
    // Empty when the player is free in every way.
    std::string Holds() const {
        // Naming the blocked semaphores, and not just returning a bool, lets a failed comparison
        // with "" print what still holds the player.
        std::string holds;
        for (const Semaphore* semaphore :
             {&player->CanMove, &player->CanShot, &player->CanUseSkill, &player->CanTakeDamage,
              &player->Stats()->Invulnerable, &player->WeaponGraphics()->ShowWeapon}) {
            if (!semaphore->Free()) holds += semaphore->ToString();
        }
        return holds;
    }
    float Alpha() const { return player->Animation()->GetSpriteRenderer()->GetColor().a; }
};

class EveryEvasion : public Evasions, public testing::WithParamInterface<ECharacter> {
protected:
    void SetUp() override {
        Evasions::SetUp();
        PlayAs(GetParam());
    }
    // An evasion has to hand all of this back: semaphores, damage area, speed, opacity and looping
    // sound. The check is the same for each character, so an effect that outlives its evasion
    // fails here whoever caused it.
    void ExpectNothingLeft() const {
        EXPECT_EQ(Holds(), "");
        EXPECT_FALSE(player->GetComponentInChildren<PlayerDamageArea>());
        EXPECT_EQ(player->Movement()->SpeedMultiplier(), 1);
        EXPECT_EQ(Alpha(), 1);
        EXPECT_EQ(Audio::PlayingCount(Sound::Instance()->HolloxVoidIdle), 0);
    }
};

TEST_P(EveryEvasion, StopsTheShootingUntilItIsOver) {
    int poses = 0;
    Evasion().EndEvasionAnimation.AddListener([&poses] { ++poses; });
    Evade();
    EXPECT_FALSE(player->CanShot.Free());
    // Has to outlast the longest evasion of the crew, because the clean-up check allows no effect
    // that is merely about to end.
    Run(6);
    EXPECT_EQ(poses, 1);
    ExpectNothingLeft();
}

TEST_P(EveryEvasion, OverlappingUsesEachCleanUpAfterThemselves) {
    // A full cut removes the recharge, so the twelve uses 0.1 s apart overlap. State that is taken
    // twice but given back once then shows up in the final check.
    Evasion().DecreaseCoolDown(1);
    for (int use = 0; use < 12; ++use) {
        Evade();
        Run(0.1f);
    }
    Run(7);
    ExpectNothingLeft();
}

TEST_P(EveryEvasion, ADeathAtAnyPointLeavesNothingHeldAfterTheRevive) {
    // The moments fall at different stages of an evasion, from just begun to a full second in, so
    // that a death interrupts it before, during and after its various effects start.
    for (const float moment : {0.05f, 0.3f, 0.4f, 1.f}) {
        SCOPED_TRACE(moment);
        Evade();
        Run(moment);
        KillPlayer();
        Run(0.1f);
        ReviveAs(GetParam());
        Run(3.2f);
        ExpectNothingLeft();
        // Without this wait the next pass could have its Evade refused for recharging and would
        // then test a death with no evasion running.
        ASSERT_TRUE(RunUntil([this] { return Evasion().Cooldown() <= 0; }));
    }
}

INSTANTIATE_TEST_SUITE_P(Crew, EveryEvasion,
                         testing::Values(ECharacter::Torvel, ECharacter::Mirek, ECharacter::Quillan, ECharacter::Ostrak,
                                         ECharacter::Vennick, ECharacter::Hollox),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_F(Evasions, AreRefusedWhileForbiddenOrRecharging) {
    int uses = 0;
    Evasion().StartEvasion.AddListener([&uses] { ++uses; });
    player->CanUseSkill.Block("Test");
    Evade();
    EXPECT_EQ(uses, 0);
    player->CanUseSkill.Release("Test");

    // Cooldown() is the share of the recharge still to come: 1 right after a use, 0.5 at half
    // time. The attempt at half time must be refused, since an accepted one would set the reading
    // back to 1. The extra 0.05 s carries the last attempt past the end, which makes two uses in
    // all.
    const float cooldown = Evasion().Character()->EvasionCooldown();
    Evade();
    EXPECT_EQ(Evasion().Cooldown(), 1);
    Run(cooldown / 2);
    Evade();
    EXPECT_NEAR(Evasion().Cooldown(), 0.5f, 0.02f);
    Run(cooldown / 2 + 0.05f);
    Evade();
    EXPECT_EQ(uses, 2);
}

TEST_F(Evasions, CutsMultiplyUntilAReviveAndAFullCutReadsAsReady) {
    const float cooldown = Evasion().Character()->EvasionCooldown();
    // Two halves leave 0.5 * 0.5 = 0.25 of the recharge, so half of it is left after an eighth of
    // the full time. Had the cuts been added up, nothing would be left to recharge.
    Evasion().DecreaseCoolDown(0.5f);
    Evasion().DecreaseCoolDown(0.5f);
    Evade();
    Run(cooldown / 8);
    EXPECT_NEAR(Evasion().Cooldown(), 0.5f, 0.05f);

    // Cuts above 1 must read as 0, not as a negative share.
    Evasion().DecreaseCoolDown(1.5f);
    EXPECT_EQ(Evasion().Cooldown(), 0);

    KillPlayer();
    Run(2.1f);
    ReviveAs(ECharacter::Torvel);
    Evade();
    // Half the uncut time leaves half the recharge again, which shows that the revive dropped the
    // cuts.
    Run(cooldown / 2);
    EXPECT_NEAR(Evasion().Cooldown(), 0.5f, 0.02f);
}

TEST_F(Evasions, TorvelDashesThroughAShot) {
    // The shot comes head-on along the dash. It must still be flying afterwards: the dash passes
    // through it and neither takes the hit nor uses the shot up.
    const auto shot = EnemyShot({2, 0}, {-1, 0});
    Evade();
    Run(0.6f);
    EXPECT_GT(player->Owner().Position().x, 2.5f);
    EXPECT_TRUE(shot->IsFlying());
    EXPECT_EQ(HealthLost(player), 0);
}

TEST_F(Evasions, QuillanCutsWhatSheTouchesOnceAndHarderWithHerLevel) {
    // Set before PlayAs, so that the character enters play with this level.
    Save().GetCharacterSaveList().GetCharacter(ECharacter::Quillan)->Level = 1;
    PlayAs(ECharacter::Quillan);
    const auto inTheWay = Spawn({1.5f, 0});
    const auto aside = Spawn({1.5f, 2.5f});
    Evade();
    player->Stats()->TakeDamageSpecial(10);
    Run(1.5f);
    // A single cut is 800 raised by the sheet's bonus; a second touch during the same dash would
    // double the loss and fail.
    EXPECT_NEAR(HealthLost(inTheWay), 800 * (1 + SheetOf(ECharacter::Quillan)->EvasionDamageBonusPercentage()), 1);
    EXPECT_EQ(HealthLost(aside), 0);
    EXPECT_EQ(HealthLost(player), 0);
}

TEST_F(Evasions, MirekIsRootedAndThenFaintForFourSeconds) {
    PlayAs(ECharacter::Mirek);
    Evade();
    Run(0.3f);
    EXPECT_FALSE(player->CanMove.Free());
    Run(0.7f);
    EXPECT_TRUE(player->CanMove.Free() && player->CanShot.Free());
    // Fired one second into the evasion, when moving and shooting are possible again but the faint
    // state must still turn shots away. The second shot comes 4.2 s in and has to hurt.
    EnemyShot({2, 0}, {-1, 0});
    Run(3.2f);
    EXPECT_LE(Alpha(), 0.3f);
    EXPECT_EQ(HealthLost(player), 0);

    EnemyShot({2, 0}, {-1, 0});
    Run(1);
    EXPECT_GT(HealthLost(player), 0);
}

TEST_F(Evasions, OstrakHurtsWithTheFirstPulseAndClearsShotsWithEach) {
    const OstrakEvasionConfig& config = *OstrakEvasionConfig::Config();
    PlayAs(ECharacter::Ostrak);
    const auto near = Spawn({0, 1.5f});
    const auto far = Spawn({0, 4.5f});
    Evade();
    Run(0.2f);
    EXPECT_EQ(HealthLost(near), 0);

    // Together with the 0.2 s already run, this stops at EvasionAnimationStartTime + Interval, one
    // interval after the first pulse. The shots fired now can therefore only be cleared by a later
    // pulse.
    Run(config.EvasionAnimationStartTime + config.Interval - 0.2f);
    const auto late = EnemyShot({3, 0}, {-1, 0});
    const auto distant = EnemyShot({6, 0}, {0, -1});
    Run(config.RepelLerpDuration + 0.1f);
    EXPECT_FALSE(late->IsFlying());
    EXPECT_TRUE(distant->IsFlying());
    Run(2);
    EXPECT_EQ(HealthLost(player), 0);
    // Exactly one Damage, although several pulses have passed by now: the later ones clear shots
    // but do not hurt again.
    EXPECT_EQ(HealthLost(near), config.Damage);
    EXPECT_EQ(HealthLost(far), 0);
}

TEST_F(Evasions, VennickSpraysAtHerIntervalUntilDeathStopsHer) {
    // Deliberately not const: the two writes change the object that Config() returns, so the
    // expected counts follow from round numbers.
    VennickEvasionConfig& config = *VennickEvasionConfig::Config();
    config.TotalDuration = 1;
    config.Interval = 0.25f;
    PlayAs(ECharacter::Vennick);
    Evasion().DecreaseCoolDown(1);
    const auto countShots = [this](float seconds) {
        int count = 0;
        for (float time = 0; time < seconds; time += FrameTime, Step()) {
            for (const auto& shot : PlayerShots()) {
                // Stopping a shot once it is counted keeps it from being counted again on the next
                // frame.
                shot->StopBehaviour();
                ++count;
            }
        }
        return count;
    };
    Evade();
    // With a duration of 1 and an interval of 0.25 the shots fall at 0, 0.25, 0.5, 0.75 and 1,
    // which makes five. In the 0.4 s below only the first two fit.
    EXPECT_EQ(countShots(2), 5);

    Evade();
    EXPECT_EQ(countShots(0.4f), 2);
    EXPECT_EQ(player->Movement()->SpeedMultiplier(), 1 - config.SpeedReduction);
    KillPlayer();
    // Checked with no frame in between, so the death itself has to restore the speed.
    EXPECT_EQ(player->Movement()->SpeedMultiplier(), 1);
    EXPECT_EQ(countShots(1), 0);
}

TEST_F(Evasions, TheVoidGivesBackWhatItSwallowedInAFan) {
    PlayAs(ECharacter::Hollox);
    Evade();
    Run(0.5f);
    for (const Vec2& from : {Vec2(3, 0), Vec2(-3, 0), Vec2(0, 3)}) EnemyShot(from, -from);
    Run(2);
    EXPECT_EQ(HealthLost(player), 0);
    EXPECT_TRUE(PlayerShots().empty());

    ASSERT_TRUE(RunUntil([] { return !PlayerShots().empty(); }));
    Step(5);
    std::multiset<int> angles;
    // Brings negative angles into 0 to 359, for example -120 to 240. A multiset keeps duplicates,
    // so two shots leaving in the same direction would not pass for one. Three swallowed shots
    // spread by 360 / 3 = 120 degrees.
    for (const auto& shot : PlayerShots()) angles.insert((RoundToInt(AngleOf(shot->Direction())) + 360) % 360);
    EXPECT_EQ(angles, std::multiset({0, 120, 240}));
}

// Its look, a swallowed shot's flash and its explosion each come under the void in one frame and show in the next.
TEST_F(Evasions, TheVoidsEffectsShowOnTheFrameAfterTheirCause) {
    PlayAs(ECharacter::Hollox);
    Evade();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindComponent<VoidBehaviour>()); }));
    // Turns false when the void is destroyed, which ends the loop below; the 600 frames are only a
    // limit.
    const Ref<SceneObject> hole = &FindComponent<VoidBehaviour>()->Owner();
    EnemyShot({3, 0}, {-1, 0});

    std::unordered_map<Ref<EffectControllerBase>, int> framesUnder;
    std::unordered_set<Ref<EffectControllerBase>> seen;
    for (int frame = 0; frame < 600 && hole; ++frame) {
        // Rebuilt each frame, so the count covers consecutive frames under the void: an effect
        // that leaves and returns starts again at 1.
        std::unordered_map<Ref<EffectControllerBase>, int> now;
        // Inactive effects have to be included, as the first frame is the one in which they must
        // still be hidden.
        for (const auto& effect : hole->GetComponentsInChildren<EffectControllerBase>(Search::IncludeInactive)) {
            const int frames = now[effect] = framesUnder[effect] + 1;
            seen.insert(effect);
            if (frames <= 2) {
                EXPECT_EQ(effect->Owner().IsActiveSelf(), frames == 2) << "frame " << frame;
            }
        }
        framesUnder = std::move(now);
        Step();
    }
    // Look, flash and explosion make three; without this the loop could pass by finding no
    // effects.
    EXPECT_GE(seen.size(), 3u);
}

TEST_F(Evasions, TheVoidSlowsEnemiesWhileItLastsButNeverThePlayer) {
    PlayAs(ECharacter::Hollox);
    const auto agent = Spawn({0.5f, 0}, "Enemies/Mite")->GetComponent<NavAgent>();
    Evade();
    Run(0.3f);
    // Taken before the void begins to slow the enemy, as the unslowed reference for the checks
    // below.
    const float speed = agent->Speed();
    ASSERT_GT(speed, 0);
    Run(0.2f);
    // SpeedReduction is the factor that remains here, whereas in Vennick's config it is the share
    // taken off (1 - SpeedReduction).
    EXPECT_FLOAT_EQ(agent->Speed(), speed * HolloxEvasionConfig::Config()->SpeedReduction);
    EXPECT_EQ(player->Movement()->SpeedMultiplier(), 1);

    KillPlayer();
    Step(2);
    EXPECT_FALSE(FindComponent<VoidBehaviour>());
    EXPECT_FLOAT_EQ(agent->Speed(), speed);
}

}  // namespace
