/*
 * Fills the rank panel from the save whenever it is opened, and lets the panel close itself and
 * report that.
 */
#include "meta/allegiance/allegiance_tooltip_controller.h"

#include "engine/animation/animator.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "run/end/endgame_screen_manager.h"

REGISTER_TYPE(AllegianceTooltipController) {
    FIELD(_velmarRankBar);
    FIELD(_velmarPointsCurrentText);
    FIELD(_velmarRankValue);
    FIELD(_animator);
}

void AllegianceTooltipController::OnStart() {
    GetComponentInChildren<Button>()->OnClick().AddListener(Bind(this, &AllegianceTooltipController::Close));
}

void AllegianceTooltipController::UpdateValues() {
    // One lookup feeds all three displays, so they agree: Level 2 with 30 of 100 points shows rank
    // 3 and "30 / 100".
    const AllegianceData standing =
        EndgameScreenManager::GetAllegianceData(GlobalStatsManager::GetPlayerSave().AllegianceOrZero());
    _animator->Play("Show");
    _velmarRankValue->SetText(std::to_string(standing.Level + 1));
    _velmarRankBar->SetValue(standing.Ratio);
    _velmarPointsCurrentText->SetText(fmt::format("{} / {}", standing.Progression, standing.TargetProgression));
}

void AllegianceTooltipController::Close() {
    Owner().SetActive(false);
    // Raised only when the panel closes itself. Closing through the rank button raises that
    // button's own event instead.
    OnTooltipClosed.Invoke();
}
