// What the world map takes for granted: one map for each area, in the order of the areas, and no more stage buttons
// than the area has stages.
#include "check/rule.h"
#include "engine/core/log.h"
#include "meta/map/level_screen_controller.h"
#include "meta/map/level_selection_manager.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/stages/area_data.h"
#include "progress/stages/stage_types.h"
#include "shell/areas/area_ui.h"

namespace {

// Logs only if the rule does not hold. It returns nothing, so a void caller can report and leave
// in one step with "return Demand(false, ...)".
void Demand(bool holds, const std::string& file, const Component& component, std::string_view rule) {
    if (!holds) Log::Error("{}: {}: {}", file, component.DebugName(), rule);
}

// Checks one map entry against the area of the same index. The index must lie within both
// AreaMaps() and AllAreas(); the caller sees to that by comparing their sizes first.
void CheckArea(const std::string& file, const LevelScreenController& screen, int area) {
    const MapObjects& map = screen.AreaMaps()[area];
    const std::string name = EnumName(static_cast<EArea>(area));
    if (const Ref<AreaUI> tile = map.GetAreaUI())
        Demand(tile->Area() == area, file, screen, fmt::format("the tile of {} shows area {}", name, tile->Area()));
    // Leaves here, since the next check reads the map's owner.
    if (!map.AreaMap()) return Demand(false, file, screen, fmt::format("_areaMaps: {} has no map", name));
    Demand(!map.AreaMap()->Owner().IsActiveSelf(), file, *map.AreaMap(), "an area's map must start hidden");

    const Ref<LevelSelectionManager> selection = map.LevelSelectionController();
    // An entry without a level selection has no buttons or paths to count, so it ends without a
    // report.
    if (!selection) return;
    const size_t stages = GlobalStatsManager::AllAreas()[area]->StageConfigs().size();
    const size_t buttons = selection->LevelButtons().size();
    // Fewer buttons than stages are accepted; only a surplus is reported.
    Demand(buttons <= stages, file, *selection,
           fmt::format("_levelButtons: {} has {} stages, but {} buttons", name, stages, buttons));
    // Five buttons need exactly four paths. A selection with neither buttons nor paths fails too,
    // since 0 + 1 is not 0.
    Demand(selection->Connections().size() + 1 == buttons, file, *selection,
           fmt::format("_connections: {} buttons need {} paths between them", buttons, buttons - 1));
}

const CheckRule worldMap("world map", [](const Content& content) {
    content.ForEach<LevelScreenController>([](const std::string& file, const LevelScreenController& screen) {
        const int areas = static_cast<int>(GlobalStatsManager::AllAreas().size());
        // The loop below uses one index for both lists, so it must not run when their sizes
        // differ.
        if (std::ssize(screen.AreaMaps()) != areas) {
            return Demand(false, file, screen,
                          fmt::format("_areaMaps: needs one entry for each of the {} areas", areas));
        }
        for (int area = 0; area < areas; ++area) CheckArea(file, screen, area);
    });
});

}  // namespace
