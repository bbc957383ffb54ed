#include <gmock/gmock.h>

#include "engine/ui/label.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "support/menu_test.h"

namespace {

using MenuCommands = MenuTest;

// The fit check measures what the driver opens, so a tutorial must get the values that the game gives it.
TEST_F(MenuCommands, ATutorialOpensWithTheValuesThatTheGameGivesIt) {
    PutSaveInHome();
    LaunchToHub();
    Play("open tutorial quorinDungeonOnboarding\nuntil shown Tutorial/Window/Ok within 5\nwait 0.6");
    std::string shown;
    for (const auto& label : FindObject("Tutorial")->GetComponentsInChildren<Label>()) shown += label->ShownText();
    const int rank = GlobalStatsManager::GetCurrentQuorinDungeonsData()->AllieganceLevelRequirement() + 1;
    EXPECT_THAT(shown, testing::Not(testing::HasSubstr("{0}")));
    EXPECT_THAT(shown, testing::HasSubstr("rank " + std::to_string(rank)));
}

}  // namespace
