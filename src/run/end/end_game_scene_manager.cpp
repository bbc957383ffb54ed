/*
 * Keeps the result of the last run in a static and, when the end template is created, uses it to
 * choose the music, set the header and decide whether a patrol is recorded.
 */
#include "run/end/end_game_scene_manager.h"

#include "engine/core/statics.h"
#include "engine/reflection/describe.h"
#include "meta/patrols/patrol_data.h"
#include "progress/audio/music_manager.h"
#include "progress/audio/sound.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/refreshables/refresh_save.h"
#include "progress/save/player_save.h"
#include "progress/stages/stage_data.h"
#include "run/end/endgame_screen_manager.h"

namespace {

// The default makes PlayerWon report a defeat until a result has been set.
struct LastRun {
    bool won = false;
};

// An offer that is not repeatable counts as bought until the patrols refresh.
void RecordWonPatrol() {
    const auto stage = GlobalStatsManager::SelectedStage();
    // The mode is tested first because the selected patrol is dereferenced below, which makes
    // sense only for a patrol stage.
    if (!stage || stage->GameMode() != EGameMode::patrols) return;
    const auto patrol = GlobalStatsManager::SelectedPatrol();
    if (patrol->IsRepeatable()) return;
    GlobalStatsManager::GetPlayerSave().Refreshables().AddBoughtId("patrols", patrol->Name());
    GlobalStatsManager::SaveGame();
}

}  // namespace

REGISTER_TYPE(EndGameSceneManager) { FIELD(_endgame); }

bool EndGameSceneManager::PlayerWon() { return Static<LastRun>().won; }

void EndGameSceneManager::SetPlayerWon(bool won) { Static<LastRun>().won = won; }

void EndGameSceneManager::OnCreate() {
    MusicManager::Instance().PlayMusic(PlayerWon() ? Sound::Instance()->VictoryMusic : Sound::Instance()->DefeatMusic);
    _endgame->UpdateHeaderText(PlayerWon());
    if (PlayerWon()) RecordWonPatrol();
}
