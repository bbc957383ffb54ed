/*
 * Rebuilds the tree of areas, stages and section templates from scratch, dropping what an earlier
 * call had left.
 */
#include "run/level/navigation_build_data.h"

#include "progress/stages/area_data.h"
#include "progress/stages/stage_data.h"

void NavigationBuildData::SetData(const std::vector<Ref<AreaData>>& areas) {
    _areaDatas.clear();
    for (const Ref<AreaData>& area : areas) {
        _areaDatas.push_back({area, {}});
        for (const StageConfig& config : area->StageConfigs()) {
            BuildStageData stage{config.Stage(), {}};
            for (const auto& section : config.Stage()->GetLevelSections()) stage.Sections.push_back({section});
            // The area was pushed just before this loop, so back() is the one being filled.
            _areaDatas.back().Stages.push_back(std::move(stage));
        }
    }
}
