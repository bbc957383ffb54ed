#include "shell/menu/selected_velmar.h"

#include "engine/animation/animator.h"
#include "engine/reflection/describe.h"
#include "progress/characters/character_sheet.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/character_save_list.h"
#include "progress/save/player_save.h"

REGISTER_TYPE(SelectedVelmar) { FIELD(_body); }

void SelectedVelmar::OnEnable() {
    const auto save = GlobalStatsManager::LoadedSave();
    if (!save) return;
    // The selection may rest on a locked character, whom the player was only looking at.
    const int character = save->GetCharacterSaveList().LastAvailableSelectedCharacter;
    _body->SetController(GlobalStatsManager::AllCharacters().at(character)->GetAnimator());
}
