/*
 * Checks how a hit turns into lost health, from the bare arithmetic of DamageInfo to hits on
 * characters placed in an arena. Hits go in through TakeDamage, while special and hazard damage
 * have calls of their own because shields and pauses treat them differently. HealthLost reads the
 * result back as a running total, so later expectations in a test include the earlier hits. The
 * other tests follow what a hit sets off: events, healing by quorins and the daily quest counters.
 */
#include "combat/damage/health_controller.h"
#include "combat/weapons/player_runtime_stats.h"
#include "engine/core/message_router.h"
#include "engine/ui/label.h"
#include "events/states/number_states.h"
#include "meta/quests/daily_quest_stats.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/stages/stage_data.h"
#include "support/arena_test.h"

namespace {

using DamageTest = ArenaTest;

// Chance and scale are kept out, with critical off and the scale at 1. The 0.5 is added against a
// weaker element and the 0.25 taken off against a stronger one, so 100 points become 150 or 75.
DamageInfo HitOf(EElement element, float damage, float knockback = 0) {
    return {damage, 0, false, false, 1, 0.5f, 0.25f, false, element, knockback, 0};
}

TEST(DamageFormula, AppliesItsStepsInOrderAndTruncates) {
    using enum ElementRelation;
    struct Case {
        float base;
        bool critical;
        ElementRelation relation;
        float nerf, scale;
        int expected;
    };
    // The shares multiply and the fraction is dropped only at the end: a critical 10 against
    // Strong is 10 * 1.5 * 1.25 = 18.75, giving 18. The fourth case shows that the scale comes
    // before the cut, since 7.5 * 2 is 15, while 7 * 2 would be 14.
    for (const Case& c : {Case{10, false, Neutral, 0.5f, 1, 10}, Case{10, true, Neutral, 0.5f, 1, 15},
                          Case{10, true, Strong, 0.5f, 1, 18}, Case{10, true, Weak, 0.5f, 2, 15},
                          Case{10, false, Weak, 1, 1, 0}, Case{0.9f, false, Neutral, 0, 1, 0}}) {
        const DamageInfo info(c.base, 0.5f, true, c.critical, c.scale, 0.25f, c.nerf, false, EElement::Air, 0, 0);
        EXPECT_EQ(info.DamageAgainst(c.relation), c.expected) << info.ToString();
    }
}

TEST_F(DamageTest, ElementsAndThePowerRelationScaleAHit) {
    const auto target = Spawn({4, 0});
    target->Stats()->SetElement(EElement::Plant);
    target->Stats()->TakeDamage(HitOf(EElement::Fire, 100), {}, {});
    EXPECT_EQ(HealthLost(target), 150);
    target->Stats()->TakeDamage(HitOf(EElement::Water, 100), {}, {});
    EXPECT_EQ(HealthLost(target), 225);

    const auto stage = GlobalStatsManager::AllStages().at(30);
    GlobalStatsManager::SetSelectedStage(stage);
    // With a fifth of the enemies' power the player's 100 counts as 20, on top of the 225 already
    // lost. In the other direction 10 would become 50, but the factor stops at 2.
    GlobalStatsManager::PowerLevel().SetValue(stage->EnemyPowerLevel() / 5);
    target->Stats()->TakeDamage(PlainHit(100), {}, {});
    EXPECT_NEAR(HealthLost(target), 245, 1);
    player->Stats()->TakeDamage(PlainHit(10), {}, {});
    EXPECT_EQ(HealthLost(player), 20) << "five times, but for the cap";
}

TEST_F(DamageTest, AKillingHitKnocksBackThenDiesAndIsNoMereHit) {
    WriteAsset("templates/light.json",
               R"({"template": "characters/target", "components": {"StatsController": {"_knockbackable": true}}})");
    const auto target = Place("light", {4, 0})->GetComponent<CharacterDataController>();
    target->LoadCharacter(target->DefaultCharacter());
    Step();
    // Listeners and message handlers append to one string, so the order of the notifications is
    // checked together with their values.
    std::string events;
    target->Stats()->OnKnockback.AddListener([&](Vec2 push) { events += fmt::format("push{} ", push.x); });
    target->Stats()->OnDeath.AddListener([&] { events += "death "; });
    target->Stats()->OnTakeDamage.AddListener([&](float share) { events += fmt::format("share{} ", share); });
    AddHandler(Bind([&](MessageTypes::EnemyTookDamage message) { events += fmt::format("took{} ", message.amount); }));
    AddHandler(Bind([&](MessageTypes::EnemyDeath) { events += "died "; }));

    target->Stats()->TakeDamage(HitOf(EElement::none, 200, 2), {}, {1, 0});
    // The exchange empties the log, so the next check sees the killing hit alone.
    EXPECT_EQ(std::exchange(events, ""), "push15 share0.25 took200 ");
    target->Stats()->TakeDamage(PlainHit(5000), {}, {1, 0});
    // A hit on the dead must raise nothing, so the expected log ends with the kill.
    target->Stats()->TakeDamageSpecial(1);
    EXPECT_EQ(events, "push0 death share1 died ");

    Step(2);
    EXPECT_FALSE(target->Owner().IsActive());
    EXPECT_TRUE(FindObject("Facing/Pose/Torso/Eye")) << "the body stays for its death clip";
    Run(4);
    EXPECT_FALSE(FindObject("Facing/Pose/Torso/Eye"));
}

TEST_F(DamageTest, AnOverkillBreaksTheNoDamageStreakAndAHealDoesNot) {
    DailyQuestStats& quests = Save().GetDailyQuestStats();
    // Health is lowered directly and not by a hit, so nothing before the hazard should set
    // TookDamage. RecoverHealth takes a share of the maximum: 0.5 restores the 10 missing points
    // and stops at full health.
    GlobalStatsManager::PlayerStats().Health -= 10;
    player->Stats()->RecoverHealth(0.5f);
    EXPECT_EQ(HealthLost(player), 0);
    EXPECT_FALSE(quests.TookDamage());

    player->Stats()->TakeHazardDamage(9999, "");
    EXPECT_TRUE(quests.TookDamage());
    player->Stats()->RecoverHealth(100);
    EXPECT_FALSE(player->Stats()->Alive());
}

TEST_F(DamageTest, AShieldStopsWeaponsButNotHazardsAndADodgeStopsBoth) {
    player->BlockCharacter("Test");
    player->Stats()->TakeDamage(PlainHit(10), {}, {});
    player->Stats()->TakeDamageSpecial(10);
    player->Stats()->TakeHazardDamage(3, "");
    EXPECT_EQ(HealthLost(player), 3);
    player->ReleaseCharacter("Test");
    // This second hazard falls into the pause begun by the first and adds nothing, but the weapon
    // hit after it lands: 3 + 10 = 13.
    player->Stats()->TakeHazardDamage(3, "");
    player->Stats()->TakeDamage(PlainHit(10), {}, {});
    EXPECT_EQ(HealthLost(player), 13) << "the pause after a hazard holds for hazards only";

    // A dodge chance of 1 makes the outcome certain. Loading the sheet also puts the player back
    // at full health, so the 13 lost points no longer count.
    WriteAsset("data/Nimble.json", R"({"extends": "Characters/Torvel", "_dodgeChanceBonus": 1})");
    player->LoadCharacter(Resources::Load<CharacterSheet>("Nimble"));
    // A hazard pause still running would hide whether the hazard was dodged, so time passes first.
    Run(1);
    player->Stats()->TakeDamage(PlainHit(10), {}, {});
    player->Stats()->TakeHazardDamage(10, "");
    EXPECT_EQ(HealthLost(player), 0);
    EXPECT_EQ(FindObject("Pivot/Word")->GetComponent<Label>()->Text(), "Dodge!");
}

TEST_F(DamageTest, DifficultyAndSectionMultiplyAnEnemysHealth) {
    Save().SetDifficulty(1);
    const auto health = Spawn({4, 0})->Stats()->Health().As<AIHealthController>();
    const float hard = health->MaxHealth();
    EXPECT_GT(hard, 1000);
    health->TakeDamage(10);
    // Raising the maximum also refills: from 1200, a hit of 10 leaves 1190, and doubling then
    // gives 2400 of 2400, not 2380.
    health->IncreaseMaxHealth(2);
    EXPECT_EQ(health->CurrentHealth(), 2 * hard);
    EXPECT_EQ(health->HealthPercentage(), 1);
}

TEST_F(DamageTest, TheFirstMatchingQuorinHealsForHitsOnCharactersOnly) {
    const auto sip = std::make_shared<RuntimeQuorin>(Resources::Load<QuorinData>("Quorins/Sip"));
    // The empty slot in the middle must be passed over, and the repeated quorin must not heal a
    // second time.
    GlobalStatsManager::PlayerStats().EquipedQuorins = {sip, nullptr, sip};
    player->ActivateQuorins();
    player->Stats()->TakeDamageSpecial(50);
    const auto target = Spawn({4, 0});
    const auto crate = Place("props/crate", {0, 3})->GetComponent<StatsController>();
    Step();

    const EElement element = sip->Data()->WeaponElement();
    // The crate gets the right element but is no character, and the target gets a plain hit, so
    // neither heals and the loss stays at 50.
    crate->TakeDamage(HitOf(element, 5), {}, {});
    target->Stats()->TakeDamage(PlainHit(100), {}, {});
    EXPECT_EQ(HealthLost(player), 50);
    target->Stats()->TakeDamage(HitOf(element, 100), {}, {});
    EXPECT_NEAR(HealthLost(player), 50 - player->Stats()->MaxHealth() * sip->Amount(), 0.001f);
}

TEST_F(DamageTest, KillsCountForTheDailyQuestsOnceTheyAreOpen) {
    WriteAsset("data/Quarry.json", R"({"extends": "Characters/Target", "_character": "Fendrel"})");
    DailyQuestStats& quests = Save().GetDailyQuestStats();
    // Boss name and element are set anew for each kill, so the two runs differ only in the stages
    // unlocked between them.
    const auto kill = [&] {
        quests.SetDailyBossName("CharacterTargetName");
        quests.DailyElement().SetValue(static_cast<int>(EElement::Ice));
        Spawn({4, 0}, "Quarry")->Stats()->TakeDamage(HitOf(EElement::Ice, 1e6f), {}, {});
        return std::array{quests.FendrelKilled().Value(), quests.GrebblesKilled().Value(),
                          quests.DefeatedDailyBoss().Value(), quests.KilledWithElements().Value()};
    };
    EXPECT_EQ(kill(), (std::array{0, 0, 0, 0}));
    GlobalStatsManager::UnlockStages(20);
    // The earlier kill is not made up for, so the counters read 1 and not 2. One kill feeds three
    // of them at once: by character, as the daily boss and by element.
    EXPECT_EQ(kill(), (std::array{1, 0, 1, 1}));
}

}  // namespace
