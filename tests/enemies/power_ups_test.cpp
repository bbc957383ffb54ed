/*
 * Takes power-ups one by one in an arena and checks their effect on health, weapons, shields,
 * enemies and quest counters. Take applies a power-up directly, without pickup or cards, and the
 * fixture's helpers then hurt the player, fire a shot or read a weapon trait. Effects that last
 * are sampled over time, often into a string with one character per shot or second, so that the
 * whole rhythm is compared at once. Deaths and revives matter too, since several effects have to
 * return on the new character, and exactly once.
 */
#include "combat/projectiles/projectile_homing.h"
#include "combat/weapons/weapons_controller.h"
#include "enemies/ai/ai_system.h"
#include "enemies/power_ups/big_shot_controller.h"
#include "enemies/power_ups/clone_controller.h"
#include "enemies/power_ups/decoy.h"
#include "engine/animation/animator.h"
#include "engine/core/message_router.h"
#include "engine/input/virtual_input.h"
#include "meta/quests/daily_quest_stats.h"
#include "meta/quests/main_quest_stats.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/weapons/runtime_weapon.h"
#include "run/messages.h"
#include "run/static_event_router.h"
#include "utils/localization/rosetta_stone.h"
#include "support/powers_test.h"
#include "support/weapon_test.h"

namespace {

class PowerUps : public PowersTest {
protected:
    WeaponsController& Weapons() const { return *player->Weapons(); }
    float Trait(EWeaponTrait trait) const { return Weapons().CurrentWeapon()->GetStatValue(trait); }
    void Hurt(float damage) const { player->Stats()->TakeDamageSpecial(damage); }
    bool IsShielded() const { return player->GetPowerUpController()->HasAnyShieldActive(); }
    // Damage of the full maximum is enough however much health is left.
    static void Kill(Ref<StatsController> victim) { victim->TakeDamageSpecial(victim->MaxHealth()); }

    // Pulls the trigger once, and gives what it sent.
    std::vector<Ref<ProjectileBase>> Fire() {
        // Earlier shots are stopped first, so the result holds only what this pull sent. The
        // trigger is let go as soon as something flies, which keeps an automatic weapon from
        // adding more. If nothing is fired within a second the list is empty, and callers using
        // at(0) throw.
        Run(0.5f);
        for (const auto& shot : PlayerShots()) shot->StopBehaviour();
        Weapons().PressShot();
        RunUntil([] { return !PlayerShots().empty(); }, 1);
        Weapons().ReleaseShot();
        return PlayerShots();
    }
};

TEST_F(PowerUps, DescriptionsCarryTheirOwnFigures) {
    // The angle brackets belong to the text's markup. Searching for ">15%<" matches the whole
    // figure, where "15%" alone would also be found in "115%".
    const std::pair<const char*, const char*> cases[] = {
        {"Common/HotRounds", ">15%<"},
        {"Common/ExtraPadding", ">20%<"},
        {"Rare/Airbag", ">1.5</color> seconds"},
        {"Epic/FaultyShield", ">3</color> seconds, then rests for 8"},
        {"Rare/Whopper", ">4<"},
    };
    for (const auto& [name, figure] : cases) {
        const std::string text = RuntimePowerUp(PowerUp(name)).Description();
        EXPECT_NE(text.find(figure), std::string::npos) << text;
    }
    // Comes last because it switches the language of the texts that follow. French writes the same
    // figure with a comma.
    RosettaStone::LoadCulture("fr-fr");
    const std::string french = RuntimePowerUp(PowerUp("Rare/Airbag")).Description();
    EXPECT_NE(french.find(">1,5</color>"), std::string::npos) << french;
}

TEST_F(PowerUps, TheMainQuestCountsKindsAndTheDailyOneEveryTake) {
    Take("Common/HotRounds");
    Take("Common/HotRounds");
    Take("Common/PatchUp");
    // An empty reference must be ignored and must not count for either quest. That leaves three
    // takes of two kinds.
    player->GetPowerUpController()->ActivatePowerUp({});
    EXPECT_EQ(player->GetPowerUpController()->GetPowerUpStackById(PowerUp("Common/HotRounds")->Id()), 2);
    EXPECT_EQ(Save().GetMainQuestStats().TotalPowerUpsCollected().Value(), 2);
    EXPECT_EQ(Save().GetDailyQuestStats().TotalPowerUpsCollected().Value(), 3);
}

TEST_F(PowerUps, HealthGrowsAndHealsByFractions) {
    const float health = player->Stats()->MaxHealth();
    Take("Common/ExtraPadding");
    EXPECT_FLOAT_EQ(player->Stats()->MaxHealth(), health * 1.2f);
    // The padding raises the maximum but not the current health, so this leaves exactly 1. With
    // 100 health the maximum is now 120, and the patch heals 40% of that: 1 + 48 = 49.
    Hurt(health - 1);
    // Taking this one must not heal in itself; its healing comes from what enemies drop.
    Take("Epic/SparkThief");
    EXPECT_FLOAT_EQ(player->Stats()->CurrentHealth(), 1);
    Take("Common/PatchUp");
    EXPECT_FLOAT_EQ(player->Stats()->CurrentHealth(), 1 + health * 1.2f * 0.4f);
}

TEST_F(PowerUps, TraitsAndSlowShotsComeBackAfterARevive) {
    const float damage = Trait(EWeaponTrait::BaseDamage);
    Take("Common/HotRounds");
    Take("Rare/ThickAir");
    // Run before the death and after the revive. The same figures must come out, so a bonus has to
    // be applied again but not twice: 1.15, not 1.15 * 1.15.
    const auto expectBoth = [&] {
        EXPECT_FLOAT_EQ(Trait(EWeaponTrait::BaseDamage), damage * 1.15f);
        EXPECT_FLOAT_EQ(AISystem::Instance()->ProjectileSpeedNerf(), 0.25f);
    };
    expectBoth();

    KillPlayer();
    Run(2.1f);
    AISystem::Instance()->SetPlayer(player->Owner());
    ReviveAs(ECharacter::Mirek);
    expectBoth();
}

TEST_F(PowerUps, AnEvasionSetsOffAmmoAndAdrenalineAndRechargesSooner) {
    PlayerRuntimeStats& run = GlobalStatsManager::PlayerStats();
    const float rate = Trait(EWeaponTrait::FireRate);
    // Emptied so that the 8% refill can be seen; a full magazine would have no room for it.
    run.CurrentAmmo[0] = 0;
    for (const char* name : {"Common/LoosePockets", "Rare/Adrenaline", "Common/SecondWind"}) Take(name);
    // Adrenaline must wait for the evasion and not act when it is taken.
    EXPECT_EQ(Trait(EWeaponTrait::FireRate), rate);

    Evade();
    EXPECT_NEAR(run.CurrentAmmo[0], run.MaxAmmo()[0] * 0.08f, 1);
    EXPECT_FLOAT_EQ(Trait(EWeaponTrait::FireRate), rate * 1.5f);
    // Less than the character's full recharge, so being ready here is owed to Common/SecondWind.
    Run(Evasion().Character()->EvasionCooldown() * 0.82f);
    EXPECT_LE(Evasion().Cooldown(), 0);
    Run(3);
    EXPECT_EQ(Trait(EWeaponTrait::FireRate), rate);
}

TEST_F(PowerUps, ShotsDoubleAndPierce) {
    Spawn({2, 0});
    // Stands in line behind the first enemy, so it can only be hurt by a shot that goes through.
    // The first round shows that an ordinary shot does not.
    const auto behind = Spawn({3.2f, 0});
    EXPECT_EQ(Fire().size(), 1u);
    Run(1);
    EXPECT_EQ(HealthLost(behind), 0);

    Take("Rare/DrillTips");
    Take("Epic/SeeingDouble");
    EXPECT_EQ(Fire().size(), 2u);
    Run(1);
    EXPECT_GT(HealthLost(behind), 0);
}

TEST_F(PowerUps, ShotsRicochetAndBounce) {
    const auto first = Spawn({2, 0});
    // Lies off the line of fire, so only a shot passed on from the first enemy reaches it.
    const auto second = Spawn({2, 3});
    Take("Epic/PassItOn");
    Fire();
    Run(1);
    EXPECT_GT(HealthLost(second), 0);

    // Both enemies are removed to clear the way to the boulder, and to leave no one to pass the
    // shot on to.
    Kill(first->Stats());
    Kill(second->Stats());
    Run(1);
    Place("props/planet/boulder", {2.5f, 0});
    Take("Common/RubberRounds");
    const auto shot = Fire().at(0);
    // The shot sets out to the right, so a negative x while it still flies means it bounced off
    // the boulder.
    EXPECT_TRUE(RunUntil([shot] { return shot->IsFlying() && shot->Direction().x < 0; }, 1));
}

TEST_F(PowerUps, EveryFourthShotIsBigAndOthersShotsDoNotCount) {
    const ObjectId other = Spawn({6, 0})->Owner().Id();
    Take("Rare/Whopper");
    std::string sizes;
    for (int shot = 0; shot < 8; ++shot) {
        // A shot by someone else is announced before each of the player's own. If it counted, the
        // big shot would come earlier than the fourth.
        RaiseMessage(MessageTypes::OnFireProjectile{other, EWeaponFireMode::Automatic});
        sizes += Fire().at(0)->Owner().LocalScale().x > 1 ? 'O' : '.';
    }
    EXPECT_EQ(sizes, "...O...O");
}

TEST_F(PowerUps, ABeamHasItsBigPhaseAfterEachOrdinaryRun) {
    // Inherits everything from Rare/Whopper and replaces only the visuals, to get a beam cycle
    // short enough to write out.
    WriteAsset("data/PowerUps/Short.json", R"({"extends": "PowerUps/Rare/Whopper",
        "_projectileVisualsByFireMode": [{"_fireMode": "Beam", "_shotCount": 2, "_extraDamageShotDuration": 3}]})");
    Take("Short");
    std::string phases;
    for (int tick = 0; tick < 12; ++tick) {
        RaiseMessage(MessageTypes::OnFireBeam{player->Owner().Id(), {}, EWeaponFireMode::Beam});
        // Read after the tick's message, so each character is the state that tick leaves behind.
        // The big phases cover ticks 3 to 4 and 9 to 10: the first ordinary run is two ticks long,
        // the one between the phases four.
        phases += player->GetComponent<BigShotController>()->CanShowBigShot(EWeaponFireMode::Beam) ? 'O' : '.';
    }
    EXPECT_EQ(phases, "..OO....OO..");
}

using PowerUpBeams = WeaponTest;

TEST_F(PowerUpBeams, EachOfSeveralCarriesTheBonusOnceAndOnlyWhileBig) {
    Equip({"Prism"});
    std::vector<int> ticks;
    AddTarget({1.8f, 0})->Stats()->OnTakeAnyDamage().Register(
        [&ticks](const VisualDamageInfo& hit) { ticks.push_back(hit.Value); });
    player->GetPowerUpController()->ActivatePowerUp(Resources::Load<PowerUpData>("PowerUps/Rare/Whopper"));
    FireFor(4);

    const int plain = ticks.at(0);
    // The search starts at the first doubled tick, so finding the plain value after it proves that
    // the bonus ends again. If plain were 10, then 20 and 10 may follow, but not 30 or 40 from
    // several beams each adding the bonus. Without any doubled tick the set is empty and the test
    // fails.
    const auto firstBig = std::ranges::find(ticks, 2 * plain);
    EXPECT_EQ(std::set(firstBig, ticks.end()), std::set({plain, 2 * plain}));
}

TEST_F(PowerUps, RocketsKeepTheirOwnPace) {
    Spawn({5, 0});
    Take("Epic/PocketRockets");
    // Held down for the whole test: continuous fire must not speed up the rockets.
    Weapons().PressShot();
    int rockets = 0;
    bool wasFlying = false;
    for (int frame = 0; frame < 4 * 60; ++frame, Step()) {
        const bool isFlying = !!FindComponent<ProjectileHoming>();
        // Counts the frames in which a rocket appears after none was there, so one that flies for
        // many frames counts once.
        rockets += isFlying && !wasFlying;
        wasFlying = isFlying;
    }
    EXPECT_EQ(rockets, 3);
}

TEST_F(PowerUps, AnEmergencyShieldFollowsAHitButNotAHeal) {
    Take("Rare/Airbag");
    Take("Rare/Airbag");
    // Health changes here as well, but upwards, which must not raise the shield.
    player->Stats()->RecoverHealth(0.1f);
    EXPECT_FALSE(IsShielded());
    // This hit costs its 10 and only then starts the 1.5 s of shield, so the one 1.4 s later costs
    // nothing. At 1.6 s the shield is gone: neither the second copy nor the absorbed hit has
    // prolonged it.
    Hurt(10);
    Run(1.4f);
    Hurt(10);
    EXPECT_TRUE(IsShielded());
    EXPECT_TRUE(player->Owner().Find("VFX_Emergency")->IsActive());
    EXPECT_EQ(HealthLost(player), 10);

    Run(0.2f);
    EXPECT_FALSE(player->Owner().Find("VFX_Emergency")->IsActive());
    Hurt(10);
    EXPECT_EQ(HealthLost(player), 20);
}

TEST_F(PowerUps, AnUnstableShieldComesAndGoesButNotForTheDead) {
    Take("Epic/FaultyShield");
    std::string seconds;
    // Half a second of offset keeps the samples away from the moments of change. They fall at 0.5,
    // 1.5 and 2.5 s for the three seconds of shield, then eight times in its rest, and at 11.5 s
    // in the next round.
    Run(0.5f);
    for (int second = 0; second < 12; ++second, Run(1)) seconds += IsShielded() ? 'O' : '.';
    EXPECT_EQ(seconds, "OOO........O");

    KillPlayer();
    Run(3);
    // Waits the full 10 s, longer than the rest of 8 s, so a shield still running its cycle on a
    // dead player would be seen.
    EXPECT_FALSE(RunUntil([this] { return IsShielded(); }, 10));
    ReviveAs(ECharacter::Mirek);
    Run(3.1f);
    EXPECT_TRUE(player->CanTakeDamage.Free());
    EXPECT_TRUE(RunUntil([this] { return IsShielded(); }, 10));
}

TEST_F(PowerUps, EnemiesExplodeAndCratesDoNotOrTheOtherWayRound) {
    WriteAsset("data/PowerUps/Crates.json", R"({"extends": "PowerUps/Epic/LastWords", "_affectsEnemies": false})");
    for (const bool enemies : {true, false}) {
        // The two passes share one arena, so each gets its own row. Within a row, victim and crate
        // stand 8 apart, each with a bystander one unit away, so a bystander's loss tells which of
        // the two exploded.
        const float y = enemies ? 3 : -3;
        const auto victim = Spawn({-4, y})->Stats();
        const auto crate = Place("props/crate", {4, y})->GetComponent<StatsController>();
        const auto byVictim = Spawn({-5, y});
        const auto byCrate = Spawn({5, y});
        Step();
        Take(enemies ? "Epic/LastWords" : "Crates");
        Kill(victim);
        Kill(crate);
        Run(0.5f);
        EXPECT_EQ(HealthLost(byVictim) > 0, enemies);
        EXPECT_EQ(HealthLost(byCrate) > 0, !enemies);
    }
}

TEST_F(PowerUps, OneDecoyAtATimeDrawsTheEnemiesUntilItFalls) {
    // Taken along to show, at the end, that changing the target does not lose the slowed enemy
    // shots.
    Take("Rare/ThickAir");
    Take("Rare/TinCousin");
    Evasion().DecreaseCoolDown(1);
    Evade();
    const Ref<SceneObject> decoy = FindComponent<Decoy>()->Owner();
    EXPECT_EQ(AISystem::Instance()->Target(), decoy);
    Run(1);
    // A second evasion while the decoy stands must neither add another nor replace it; the same
    // decoy is hit further down.
    Evade();
    EXPECT_EQ(FindComponents<Decoy>().size(), 1u);

    EnemyShot({-2, 0}, {1, 0});
    Run(1);
    EXPECT_GT(HealthLost(decoy->GetComponent<CharacterDataController>()), 0);
    // A hit on the decoy is not damage taken by the player, so the daily quest must not record it.
    EXPECT_FALSE(Save().GetDailyQuestStats().TookDamage());

    Run(4.2f);
    EXPECT_FALSE(decoy);
    EXPECT_EQ(AISystem::Instance()->Target(), &player->Owner());
    EXPECT_FLOAT_EQ(AISystem::Instance()->ProjectileSpeedNerf(), 0.25f);

    Evade();
    EXPECT_NE(AISystem::Instance()->Target(), &player->Owner());
    // Entering a portal must give the enemies their old target back at once, without waiting for
    // the decoy's time to run out.
    RaiseMessage(MessageTypes::PlayerEnteredPortal{});
    EXPECT_EQ(AISystem::Instance()->Target(), &player->Owner());
}

TEST_F(PowerUps, TheCloneKeepsItsPlaceFiresAlongAndCannotBeHit) {
    // A loss taken before the clone appears: the last check expects these 10 unchanged, so the
    // clone may neither heal the player nor pass on a hit.
    Hurt(10);
    Take("Epic/Sidekick");
    const auto clone = FindComponent<CloneController>()->GetComponent<CharacterDataController>();
    const Vec2 offset = clone->Owner().Position2D() - player->Owner().Position2D();
    VirtualInput::SetKey(EKey::D, true);
    Run(1);
    VirtualInput::SetKey(EKey::D, false);
    VirtualInput::SetKey(EKey::Space, true);
    Run(0.15f);
    EXPECT_GT(player->Owner().Position().x, 3);
    EXPECT_LT(Distance(clone->Owner().Position2D(), player->Owner().Position2D() + offset), 0.001f);
    // One shot from the player and one from the clone.
    EXPECT_EQ(PlayerShots().size(), 2u);

    player->Stats()->Invulnerable.Block("Test");
    EnemyShot(clone->Owner().Position2D() + Vec2(1, 0), {-1, 0});
    Run(1);
    EXPECT_EQ(HealthLost(player), 10);
}

TEST_F(PowerUps, TheCloneRevivesAsTheNewCharacter) {
    Take("Epic/Sidekick");
    Step();
    KillPlayer();
    Run(2.1f);
    ReviveAs(ECharacter::Ostrak);
    Run(1);
    // Looked up again after the revive, so the checks apply to the clone that is there now. Looks
    // and evasion follow the new character, while the weapon stays the one the power-up gives.
    const auto clone = FindComponent<CloneController>()->GetComponent<CharacterDataController>();
    EXPECT_EQ(clone->Animation()->GetAnimator()->Controller(), SheetOf(ECharacter::Ostrak)->GetAnimator());
    EXPECT_EQ(clone->GetComponent<EvasionController>()->Character(), SheetOf(ECharacter::Ostrak));
    EXPECT_EQ(clone->Weapons()->CurrentWeaponSheet(), PowerUp("Epic/Sidekick")->GetWeaponSheet());
}

TEST_F(PowerUps, CompanionsEarnTheQuorinsNothingExtra) {
    const auto quorin = GlobalStatsManager::GetQuorin(Resources::LoadAll<QuorinData>().at(0));
    GlobalStatsManager::PlayerStats().EquipedQuorins.at(0) = quorin;
    Take("Epic/Sidekick");
    Take("Rare/TinCousin");
    // The evasion brings out the decoy, so clone and decoy are both present when the loot is
    // collected. Three Allegiance must give 3 XP, not 6 or 9 from companions counting it as well.
    Evade();
    Step(2);
    StaticEventRouter::OnCollectLootCurrency().Trigger({ECurrencyType::Allegiance, 3, {}});
    EXPECT_EQ(quorin->CurrentXp(), 3);
}

}  // namespace
