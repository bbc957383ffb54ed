// A stage button may name its stage itself; the map still takes the stage from the area, so the two must agree.
#include "check/rule.h"
#include "engine/core/log.h"
#include "meta/map/level_screen_controller.h"
#include "meta/map/level_select_button.h"
#include "meta/map/level_selection_manager.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/stages/area_data.h"
#include "progress/stages/stage_data.h"
#include "progress/stages/stage_selector.h"

namespace {

// Pairs the level screen's maps with the game's areas, and each map's buttons with the area's
// stages, by position alone, so the order on both sides counts. Where a button's own StageSelector
// names another stage than the area holds at that index, an error is logged. StageName puts either
// stage into words for it, an unset one as "nothing".
std::string StageName(const Ref<StageData>& stage) { return stage ? stage->DebugName() : std::string("nothing"); }

void CheckButtons(const std::string& file, const LevelSelectionManager& selection, const AreaData& area) {
    const auto& buttons = selection.LevelButtons();
    // Stops at the shorter list: with five buttons and three stages, indexes 0 to 2 are compared.
    for (size_t index = 0; index < buttons.size() && index < area.StageConfigs().size(); ++index) {
        if (!buttons[index]) continue;
        const Ref<StageSelector> selector = buttons[index]->Owner().GetComponent<StageSelector>();
        // Naming a stage is optional, so a button without a selector is passed over.
        if (!selector) continue;
        const Ref<StageData> expected = area.GetStage(static_cast<int>(index)).Stage();
        if (selector->GetStageData() != expected) {
            Log::Error("{}: {}: _stageData: button {} names {}, but the area's stage there is {}", file,
                       selector->DebugName(), index + 1, StageName(selector->GetStageData()), StageName(expected));
        }
    }
}

const CheckRule stageSelectors("stage selectors", [](const Content& content) {
    content.ForEach<LevelScreenController>([](const std::string& file, const LevelScreenController& screen) {
        const auto& areas = GlobalStatsManager::AllAreas();
        for (size_t area = 0; area < screen.AreaMaps().size() && area < areas.size(); ++area) {
            const Ref<LevelSelectionManager> selection = screen.AreaMaps()[area].LevelSelectionController();
            if (selection && areas[area]) CheckButtons(file, *selection, *areas[area]);
        }
    });
});

}  // namespace
