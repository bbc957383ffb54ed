/*
 * Toggles the rank panel from its button and reports each change through an opened or a closed
 * event, so that listeners can follow.
 */
#include "meta/allegiance/allegiance_button.h"

#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "meta/allegiance/allegiance_tooltip_controller.h"
#include "progress/audio/sound.h"
#include "progress/hub/global_stats_manager.h"

REGISTER_TYPE(AllegianceButton) {
    FIELD(_allegianceLevelText);
    FIELD(_allegianceTooltipController);
}

void AllegianceButton::OnCreate() { GetComponent<Button>()->OnClick().AddListener(Bind(this, &AllegianceButton::TogglePanel)); }

void AllegianceButton::TogglePanel() {
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    // Ranks count from 0 in the statistics and from 1 on screen: a 0 shows as 1.
    _allegianceLevelText->SetText(std::to_string(GlobalStatsManager::VelmarRank() + 1));
    SceneObject& panel = _allegianceTooltipController->Owner();
    const bool opens = !panel.IsActive();
    panel.SetActive(opens);
    // Needed only on opening, as it also plays the panel's animation.
    if (opens) _allegianceTooltipController->UpdateValues();
    (opens ? OnTooltipOpened : OnTooltipClosed).Invoke();
}
