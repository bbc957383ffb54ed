// The planet as a new player meets it: eleven stages of rooms with enemies, loot and music, the last a boss. The bot
// plays each with a new save's character and weapon, as fairly as a player, and wins it.
#include <numeric>

#include "engine/audio/audio.h"
#include "enemies/bosses/boss_ai.h"
#include "support/run_test.h"

namespace {

class Planet : public RunTest, public testing::WithParamInterface<int> {
protected:
    static int Ingredients(PlayerSave& save) {
        return std::transform_reduce(save.Materials().begin(), save.Materials().end(), 0, std::plus(),
                                     [](const IngredientInventory& stock) { return stock.Amount(); });
    }
};

TEST_P(Planet, EachStageHasItsRoomsEnemiesLootAndMusicAndIsWonByTheBot) {
    const int stage = GetParam();
    const bool isBoss = stage == FirstBossStage;
    const int ingredientsBefore = Ingredients(Save());
    Play("start stage " + std::to_string(stage));
    AwaitRun();

    EXPECT_GE(Level().SectionCount(), isBoss ? 1 : 3);
    EXPECT_FALSE(Level().AliveEnemies().empty());
    EXPECT_EQ(static_cast<bool>(FindComponent<BossAI>()), isBoss);
    EXPECT_EQ(Audio::PlayingCount(isBoss ? "event:/Music/Boss" : "event:/Music/Planet"), 1);

    Play("fight to win within 400");
    const auto saved = SaveOnDisk();
    EXPECT_TRUE(saved->GetStageUnlockFromDificulty(0).at(stage + 1));
    EXPECT_GT(saved->GetCurrencyValue(ECurrencyType::SoftCurrency), 0);
    EXPECT_GT(saved->GetCurrencyValue(ECurrencyType::Allegiance), 0);
    EXPECT_GT(Ingredients(*saved), ingredientsBefore);
}

INSTANTIATE_TEST_SUITE_P(, Planet, testing::Range(0, 11), [](const auto& info) {
    return "Stage" + std::to_string(info.param + 1);
});

}  // namespace
