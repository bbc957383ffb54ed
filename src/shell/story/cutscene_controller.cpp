/*
 * Starts the music and one timed routine, which asks the global loading manager for the menu when
 * it ends.
 */
#include "shell/story/cutscene_controller.h"

#include "engine/reflection/describe.h"
#include "progress/audio/music_manager.h"
#include "run/loading/global_loading_manager.h"

REGISTER_TYPE(CutsceneController) {
    FIELD(_animationTime);
    FIELD(_music);
    METHOD(GoToMenu);
}

void CutsceneController::OnStart() {
    MusicManager::Instance().PlayMusic(_music);
    StartRoutine(PlayThrough());
}

// The two waits add up to _animationTime: 5 gives 1 and then 4 seconds.
Routine CutsceneController::PlayThrough() {
    co_await Seconds(1);
    co_await Seconds(_animationTime - 1);
    GoToMenu();
}

void CutsceneController::GoToMenu() { GlobalLoadingManager::Instance()->GoToMenu(); }
