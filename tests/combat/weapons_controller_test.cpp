/*
 * Plays weapons through their controller, by pressing, holding, releasing and swapping, and checks
 * the rounds spent, the damage done, the sounds and the beams or shots left over. Most tests equip
 * weapons by name, place targets, fire for a time and then let the game run on so that what is in
 * the air can land. Ammunition and bonuses sit in the shared player statistics, which tests also
 * write to directly. The expected numbers come from the game's weapon data, so a change of balance
 * there can fail tests here.
 */
#include "combat/weapons/weapon_graphics_controller.h"
#include "run/controls/movement_input.h"
#include "support/weapon_test.h"
#include "combat/projectiles/projectile_beam.h"
#include "enemies/evasions/evasion_controller.h"
#include "engine/audio/audio.h"
#include "engine/graphics/sprite_renderer.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/weapons/weapon_trait.h"

using WeaponsTest = WeaponTest;

TEST_F(WeaponsTest, AutomaticFireKeepsItsCadenceAndSpendsARoundAVolley) {
    Equip({"Riveter"});
    const auto target = AddTarget({3, 0});
    FireFor(2.9f);  // At 380 a minute the 19th shot leaves at 2.84 s.
    // Gives the last bullet time to arrive before its damage is counted.
    Run(0.5f);
    EXPECT_EQ(Rounds(), 180 - 19);
    EXPECT_EQ(HealthLost(target), 19 * 9);
}

TEST_F(WeaponsTest, BurstsAndMultishotComeAtTheirTimes) {
    // A burst size of 3 counts all its shots, while a multishot of 4 adds four volleys to the
    // first. These come at 0.1 s times 1, 2, 6 and 24, so each time is the one before multiplied
    // by the next whole number.
    const struct {
        EWeaponTrait trait;
        float value;
        std::vector<float> times;
    } cases[] = {
        {EWeaponTrait::BurstSize, 3, {0, 1 / 15.f, 2 / 15.f}},
        {EWeaponTrait::Multishot, 4, {0, 0.1f, 0.2f, 0.6f, 2.4f}},
    };
    Equip({"Galeburst"});
    for (const auto& [trait, value, times] : cases) {
        // Clears the burst of the case before, which would otherwise mix into the multishot.
        Weapon().SetStat(EWeaponTrait::BurstSize, 0);
        Weapon().SetStat(trait, value);
        // Read before the trigger is pulled, so a volley that leaves during the pull shows up as a
        // change at frame 1.
        int rounds = Rounds();
        FireFor(FrameTime);
        std::vector<float> seen;
        for (int frame = 1; frame < 200; ++frame) {
            Step();
            if (std::exchange(rounds, Rounds()) != Rounds()) seen.push_back(frame * FrameTime);
        }
        ASSERT_EQ(seen.size(), times.size());
        // The tolerance of 3.5 frames covers the frame of the pull and the rounding of times to
        // whole frames.
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], times[i], 3.5f * FrameTime);
    }
}

TEST_F(WeaponsTest, PelletsFanOutAndDoubleShotCarriesTheFanOn) {
    Equip({"Emberfan"});
    Weapons().GetDoubleShot(0.5f);
    FireFor(2 * FrameTime);
    std::vector<int> angles;
    // Angles are taken from the aim, and sorted below because the order of the flying shots does
    // not matter. Three pellets span -8 to 8, and the doubled ones carry on in steps of 8 up to
    // 32.
    for (const auto& pellet : Flying()) angles.push_back(RoundToInt(SignedAngle(ToVec2(Weapons().GetTargetManager()->TargetDirection()), pellet->Direction())));
    std::ranges::sort(angles);
    EXPECT_EQ(angles, (std::vector{-8, 0, 8, 16, 24, 32}));
    EXPECT_EQ(Rounds(), 94);
}

TEST_F(WeaponsTest, EverySecondPelletOfADoubleShotIsScaled) {
    Equip({"Quarry"});
    Weapons().GetDoubleShot(0.5f);
    const auto target = AddTarget({1.6f, 0});
    FireFor(0.5f);
    // One pellet does the full 48 and its double does 0.5 of that, 24. The target stands close so
    // that both hit it.
    EXPECT_EQ(HealthLost(target), 48 + 24);
}

TEST_F(WeaponsTest, StandingStillMakesAPrecisionShot) {
    Equip({"Riveter"});
    // A value of 1 adds the whole damage once more: 9 becomes 18 while the player stands still.
    Weapon().SetStat(EWeaponTrait::PrecisionDamage, 1);
    const auto target = AddTarget({3, 0});
    FireFor(FrameTime);
    Run(0.5f);
    EXPECT_EQ(HealthLost(target), 18);

    // Movement is set by hand here, so the component for input is switched off first. Even a slow
    // 0.1 counts as moving and loses the bonus.
    player->GetComponent<MovementInput>()->SetEnabled(false);
    player->Movement()->SetMovementDirection({0.1f, 0});
    Step(3);
    FireFor(FrameTime);
    Run(0.5f);
    EXPECT_EQ(HealthLost(target), 18 + 9);
}

TEST_F(WeaponsTest, AChargeFiresOnlyWhenFullAndThenEvenIfShootingIsBlocked) {
    Equip({"Icicle"});
    const auto target = AddTarget({3, 0});
    // Too short for a full charge: the release must fire nothing and end the charging sound.
    FireFor(0.4f);
    Run(0.5f);
    EXPECT_EQ(HealthLost(target), 0);
    EXPECT_EQ(Audio::PlayingCount("event:/Weapons/ChargeLoop"), 0);

    // Blocked before the press, and yet the charge builds up and fires.
    player->CanShot.Block("Test");
    Weapons().PressShot();
    Run(2);
    // Holding a full charge costs nothing; the round is spent on release.
    EXPECT_EQ(Rounds(), 42);
    EXPECT_EQ(Audio::PlayingCount("event:/Weapons/ChargeLoop"), 1);
    Weapons().ReleaseShot();
    Run(0.5f);
    EXPECT_EQ(HealthLost(target), 34);
    EXPECT_EQ(Rounds(), 41);
}

TEST_F(WeaponsTest, BeamsTickAfterAQuarterSecondAndEachSpendsARound) {
    Equip({"Prism"});
    const auto target = AddTarget({1.8f, 0});
    Weapons().PressShot();
    Run(0.2f);
    EXPECT_EQ(HealthLost(target), 0);
    Run(0.4f);
    // By 0.6 s the ticks at 0.25 s and 0.5 s have passed: two ticks of three beams at 7 each make
    // 42 damage and cost 6 rounds.
    EXPECT_EQ(HealthLost(target), 2 * 3 * 7);
    EXPECT_EQ(Rounds(), 270 - 2 * 3);

    // A bonus that adds pellets meanwhile adds no beam, and the last round ends them all.
    Weapon().SetStat(EWeaponTrait::ShotAmount, 5);
    // Two rounds are fewer than one tick of three beams needs, so the count has to stop at 0 and
    // not go below it.
    GlobalStatsManager::PlayerStats().CurrentAmmo[0] = 2;
    Run(0.5f);
    EXPECT_EQ(Rounds(), 0);
    EXPECT_FALSE(FindComponent<ProjectileBeam>());
    EXPECT_EQ(Audio::PlayingCount("event:/Weapons/SparkBeamLoop"), 0);
}

TEST_F(WeaponsTest, APiercingBeamHurtsAWholeRowUpToTheWall) {
    Equip({"Tidecaller"});
    const auto first = AddTarget({2, 0}), second = AddTarget({3.5f, 0}), hidden = AddTarget({5.3f, 0});
    AddWall({4.5f, 0}, {0.2f, 4});
    // Long enough for one tick at a quarter second, so each target in the row loses 10 once. The
    // third stands behind the wall, which ends at x = 4.6.
    FireFor(0.3f);
    EXPECT_EQ(HealthLost(first), 10);
    EXPECT_EQ(HealthLost(second), 10);
    EXPECT_EQ(HealthLost(hidden), 0);
}

TEST_F(WeaponsTest, AVolleyStillDueIsDroppedByASwapToABeam) {
    Equip({"Galeburst", "Prism"});
    // The swap comes while volleys of the first weapon are still due. If they were kept, the
    // second weapon would start a beam or lose rounds from its 270.
    FireFor(2 * FrameTime);
    Weapons().SwapWeapon();
    Run(0.5f);
    EXPECT_FALSE(FindComponent<ProjectileBeam>());
    EXPECT_EQ(Rounds(), 270);
}

TEST_F(WeaponsTest, AShellFliesOverAWallAndHurtsEveryoneNearOnce) {
    Equip({"Kettle"});
    const auto aimedAt = AddTarget({4, 0}), beside = AddTarget({4.2f, -1}), far = AddTarget({4, 3});
    FireFor(2 * FrameTime);
    // The wall goes up only after the shell has left, because one standing earlier could hide the
    // target from the aim.
    AddWall({2.5f, 0}, {0.5f, 4});
    Run(0.5f);
    EXPECT_EQ(HealthLost(aimedAt), 0);
    Run(1);
    EXPECT_EQ(HealthLost(aimedAt), 46);
    // This target is about 1.02 from the one aimed at and takes the same full damage, while the
    // one 3 away takes none.
    EXPECT_EQ(HealthLost(beside), 46);
    EXPECT_EQ(HealthLost(far), 0);
    EXPECT_EQ(player->Stats()->HealthPercentage(), 1);
}

TEST_F(WeaponsTest, MissilesFollowATargetThatMoves) {
    Equip({"Starfall"});
    const auto target = AddTarget({4, 0});
    FireFor(2 * FrameTime);
    // Moved after the launch, so missiles that kept to their first course would miss.
    target->Owner().SetPosition(Vec2(3, 2.5f));
    Run(1.5f);
    EXPECT_EQ(HealthLost(target), 2 * 17);
    EXPECT_EQ(Rounds(), 89);
}

TEST_F(WeaponsTest, AnEmptyWeaponIsSilentASidearmNeverEmptiesAndRefillsGoByType) {
    Equip({"Riveter", "", "Popper"});
    // With one round left, a whole second of fire does the damage of a single bullet, 9.
    GlobalStatsManager::PlayerStats().CurrentAmmo[0] = 1;
    const auto target = AddTarget({3, 0});
    FireFor(1);
    EXPECT_EQ(HealthLost(target), 9);
    Weapons().PressShot();
    EXPECT_EQ(Audio::PlayingCount("event:/Weapons/NoAmmo"), 1);

    // The trigger is still held from the press above, so the sidearm fires without a new one. The
    // swap also skips the empty middle slot.
    Weapons().SwapWeapon();
    EXPECT_EQ(Weapons().CurrentWeaponSheet()->Name(), "Popper");
    Run(1);
    EXPECT_GT(HealthLost(target), 30);
    EXPECT_EQ(Rounds(), 99);

    Weapons().SwapWeapon();
    Weapons().GetAmmo(0.5f, EAmmoType::heavy);
    // The wrong type of ammunition adds nothing. The right one adds a share of the full 180: 0.7
    // gives 126, and a second 0.7 would make 252 but stops at 180.
    EXPECT_EQ(Rounds(), 0);
    Weapons().GetAmmo(0.7f, EAmmoType::medium);
    EXPECT_EQ(Rounds(), 126);
    Weapons().GetAmmo(0.7f, EAmmoType::medium);
    EXPECT_EQ(Rounds(), 180);
}

TEST_F(WeaponsTest, TheHeldWeaponStaysPutAcrossSwapsAndUprightWhenAimingLeft) {
    Equip({"Riveter", "Gravelgun"});
    const auto graphics = player->WeaponGraphics();
    const Vec2 muzzle = graphics->ShotPoint()->Position2D();
    // An even number of swaps between two weapons ends on the first again. Four of them let a
    // small drift per swap add up and show.
    for (int swap = 0; swap < 4; ++swap) Weapons().SwapWeapon();
    EXPECT_LT(Distance(graphics->ShotPoint()->Position2D(), muzzle), 0.001f);
    EXPECT_FALSE(graphics->GetSpriteRenderer()->FlipY());

    // Aiming left turns the weapon around, which would leave its picture upside down without the
    // flip. The muzzle must end up mirrored, not shifted.
    AddTarget({-3, 0});
    Run(0.3f);
    EXPECT_TRUE(graphics->GetSpriteRenderer()->FlipY());
    EXPECT_NEAR(graphics->ShotPoint()->Position2D().x, -muzzle.x, 0.02f);
}

TEST_F(WeaponsTest, AQuorinImprovesAndRefillsOnlyTheWeaponsThatItSuits) {
    Equip({"Quarry", "Cinderpot", "Popper"});
    PlayerRuntimeStats& run = GlobalStatsManager::PlayerStats();
    // One round in each slot makes a refill of the wrong weapon visible.
    run.CurrentAmmo = {1, 1, 1};
    Weapons().SetBonusStats(RuntimeQuorin(Resources::Load<QuorinData>("Quorins/Flicker")));  // For fire weapons.
    EXPECT_EQ(run.CurrentAmmo, (PlayerRuntimeStats::Slots{1, 18, 1}));
    EXPECT_EQ(Weapon().GetStatValue(EWeaponTrait::BaseDamage), 48);
    EXPECT_GT(Weapons().EquipedWeapons()[1]->GetStatValue(EWeaponTrait::BaseDamage), 90);
}

TEST_F(WeaponsTest, EvasionsAndCriticalHitsGiveAmmunitionBack) {
    Equip({"Riveter"});
    PlayerRuntimeStats& run = GlobalStatsManager::PlayerStats();
    run.CurrentAmmo[0] = 0;
    run.BonusAmmo = 0.25f;
    run.AmmoFromCritical = 0.5f;
    // A chance of 1 takes luck out of the test.
    run.RecoveryAmmoChance = 1;
    Weapons().ActivateSkillTriggeredAmmoQuorin();
    Weapons().ActivateGetAmmoFromCriticalQuorin();

    player->GetComponent<EvasionController>()->StartEvasion.Invoke();
    RaiseMessage(MessageTypes::EnemyTookDamage{.isCritical = false});
    // The evasion gives 0.25 of 180, which is 45, and the ordinary hit adds nothing. The critical
    // hit then adds 0.5 of 180, which makes 135.
    EXPECT_EQ(Rounds(), 45);
    RaiseMessage(MessageTypes::EnemyTookDamage{.isCritical = true});
    EXPECT_EQ(Rounds(), 135);
}

TEST_F(WeaponsTest, TimedBonusesAddUpExpireAndNeverStayInTheSave) {
    Equip({"Quarry"});
    const auto damage = [&] { return Weapon().GetStatValue(EWeaponTrait::BaseDamage); };
    // A timed bonus is a pair: the trait's number in x and the share to add in y.
    const Vec2 halfMore(static_cast<float>(EWeaponTrait::BaseDamage), 0.5f);
    GlobalStatsManager::PlayerStats().TemporaryBonusTraits = {{halfMore}, {halfMore}};
    GlobalStatsManager::PlayerStats().BonusWeaponTraitDuration = 2;

    // The second evasion, at 1.5 s, renews the 2 seconds without stacking. At 3 s the damage is
    // still 48 * 1.5 * 1.5 = 108, and at 3.6 s, past the renewed end at 3.5 s, it is 48 again.
    for (int evasion = 0; evasion < 2; ++evasion) {
        Weapons().TemporarilyIncreaseWeaponTrait();
        Run(1.5f);
        EXPECT_EQ(damage(), 48 * 1.5f * 1.5f);
    }
    Run(0.6f);
    EXPECT_EQ(damage(), 48);

    Weapons().SetBonusStats({{EWeaponTrait::BaseDamage, {1}}});
    Weapons().TemporarilyIncreaseWeaponTrait();
    // At the end of the game both the lasting bonus and the timed one must be gone from the
    // weapon's value.
    RaiseMessage(MessageTypes::OnGameEnd{});
    EXPECT_EQ(damage(), 48);
}

TEST_F(WeaponsTest, AnEnemysBeamEndsWhenItHasKilledItsTarget) {
    Equip({"Riveter"});
    const auto enemy = AddGunner({3, 0}, "Weapons/Enemy/Beam");
    // Enough to kill the player with the first tick, so the remaining frames show what the beam
    // does without a living target.
    enemy->CurrentWeapon()->SetStat(EWeaponTrait::BaseDamage, 1000);
    enemy->PressShot();
    for (int frame = 0; frame < 30; ++frame) {
        enemy->UpdateEnemyAttack();
        Step();
    }
    EXPECT_FALSE(player->Stats()->Alive());
    EXPECT_FALSE(FindComponent<ProjectileBeam>());
}

TEST_F(WeaponsTest, EachKindOfEnemyShotHurtsThePlayerAndSparesOtherEnemies) {
    Equip({"Riveter"});
    // Stands in the line between the gunner at x = 4 and the player, so shots have to pass it.
    const auto bystander = AddTarget({1.1f, 0});
    for (const std::string kind : {"Bullet", "Orb", "Needle", "Mortar", "Missile"}) {
        const float before = player->Stats()->CurrentHealth();
        const auto enemy = AddGunner({4, 0}, "Weapons/Enemy/" + kind);
        enemy->PressShot();
        // Called once per gunner, so the loss is expected to equal the damage of one attack.
        EXPECT_TRUE(enemy->UpdateEnemyAttack());
        Run(3);
        EXPECT_EQ(before - player->Stats()->CurrentHealth(), enemy->CurrentWeaponSheet()->Damage()) << kind;
        // Removed before the next kind comes, so that each loss belongs to one gunner.
        Destroy(enemy->Owner());
    }
    EXPECT_EQ(HealthLost(bystander), 0);
}

TEST_F(WeaponsTest, AToldShotComesASecondAfterItsLineAndNotAtAllIfTheShooterDies) {
    // The dead shooter's object is kept, since the test still looks for the line under it after
    // the death.
    WriteAsset("templates/sniper.json", R"({ "template": "characters/character",
        "components": { "WeaponsController": { "_useAttackTellEffect": true, "_tellEffect": "Tell" },
                        "StatsController": { "_destroyOnDeath": false } },
        "children": [{ "name": "Tell", "template": "weapons/aim/tell" }] })");
    for (const bool dies : {true, false}) {
        const auto sniper = AddGunner({5, 0}, "Weapons/Enemy/Needle", "sniper");
        sniper->PressShot();
        sniper->UpdateEnemyAttack();
        // The two checks sit on either side of one second: the line alone at 0.9 s, and the shot
        // without the line at 1.1 s.
        Run(0.9f);
        EXPECT_TRUE(sniper->Owner().Find("Tell")->IsActive());
        EXPECT_TRUE(Flying().empty());
        if (dies) sniper->GetComponent<StatsController>()->TakeDamageSpecial(5000);
        Run(0.2f);
        EXPECT_FALSE(sniper->Owner().Find("Tell")->IsActive());
        EXPECT_EQ(Flying().size(), dies ? 0u : 1u);
    }
}

// Measured against a near target, so this holds the whole arsenal's data, projectiles and balance to account.
TEST_F(WeaponsTest, EveryWeaponDealsAboutWhatItsRarityPromises) {
    constexpr float seconds = 6;
    // Damage per second, indexed by the rarity's number, so a further rarity needs an entry here.
    constexpr float promised[] = {55, 63, 73, 85};
    for (const auto& sheet : WeaponSheetCollection::Collection()->Weapons()) {
        Equip({sheet->Name()});
        const auto target = AddTarget({2, 0});
        const bool charges = sheet->FireMode() == EWeaponFireMode::Charge;
        // A charge weapon has to be released to fire, so its pull is one full charge and a little
        // more. Others are held for the whole time.
        const float pull = charges ? sheet->MaxChargeTime() + 0.1f : seconds;
        // Starting at half a pull rounds the number of pulls to the nearest whole: a pull of 6 s
        // runs once, and one of 1.1 s runs five times.
        for (float time = pull / 2; time < seconds; time += pull) FireFor(pull);
        // Late hits still count towards the damage, but this time is not part of the 6 seconds
        // divided by.
        Run(2.5f);
        const float share = sheet->WeaponType() == EWeaponType::sidearm ? 2 / 3.f : 1;
        const float expected = promised[static_cast<int>(sheet->Rarity())] * share;
        // For a sidearm of the lowest rarity, 55 * 2 / 3 is about 36.7, so anything from about
        // 23.8 to 49.5 passes.
        EXPECT_NEAR(HealthLost(target) / seconds, expected, expected * 0.35f) << sheet->Name();
        Destroy(target->Owner());
    }
}

// Whom the aim picks near a wall's corners, its shots reach: a sight as thin as a ray slipped past corners that the
// shots hit. Beside the corners, some are still aimed at.
TEST_F(WeaponsTest, WhomTheAimPicksBesideAWallTheShotsReach) {
    Build(R"({"components": {"Room": {"theme": "Rooms/planet", "rows": [
        ".........................", ".........................", ".........................",
        "..............###........", "..............###........", "..............###........",
        ".........................", ".........................", "........................."]}}})");
    Equip({"Riveter"});
    const Vec2 grazing[] = {{2, -2}, {2.5f, -2.5f}, {3, -3}, {3.5f, -3.5f}, {2, 1.5f}, {2.5f, 2}, {3, 2.5f}, {4, 3}};
    const Vec2 clear[] = {{1, -2.5f}, {2, -3.5f}, {1, 2.5f}, {2, 3.5f}};
    int aimed = 0;
    for (const auto& places : {std::span<const Vec2>(grazing), std::span<const Vec2>(clear)}) {
        for (const Vec2& place : places) {
            SCOPED_TRACE(fmt::format("at ({}, {})", place.x, place.y));
            const auto enemy = AddTarget(place);
            // A target that the aim does not pick is passed over without failing, since only
            // picked ones promise a hit.
            if (Weapons().GetTargetManager()->ClosestTarget() == &enemy->Owner()) {
                ++aimed;
                // Refilled for each place, so that a miss never comes from an empty weapon.
                GlobalStatsManager::PlayerStats().CurrentAmmo.at(GlobalStatsManager::PlayerStats().EquipedWeaponIndex) = 180;
                FireFor(0.8f);
                Run(0.3f);
                EXPECT_GT(HealthLost(enemy), 0);
            }
            Destroy(&enemy->Owner());
            Step(2);
        }
    }
    // Keeps the test from passing because nobody was aimed at: at least 4 of the 12 places must
    // have been picked.
    EXPECT_GE(aimed, std::size(clear));
}
