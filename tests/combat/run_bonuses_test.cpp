/*
 * Sets four run bonuses in the shared player statistics to 1 and expects the start of a stage to
 * put each back to 0.
 */
#include "combat/weapons/player_runtime_stats.h"
#include "support/run_test.h"

TEST_F(RunTest, TheBonusesOfAnEarlierRunDoNotCarryOver) {
    PlayerRuntimeStats& run = GlobalStatsManager::PlayerStats();
    const std::array bonuses = {&run.BonusAmmo, &run.AmmoFromCritical, &run.RecoveryAmmoChance,
                                &run.BonusWeaponTraitDuration};
    for (float* bonus : bonuses) *bonus = 1;
    StartStage();
    for (const float* bonus : bonuses) EXPECT_EQ(*bonus, 0);
}
