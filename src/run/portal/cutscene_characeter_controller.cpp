/*
 * Turns a story figure towards the player by mirroring its sprite, and plays animations by name on
 * request.
 */
#include "run/portal/cutscene_characeter_controller.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/reflection/describe.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/stages/stage_data.h"
#include "run/level/level_manager.h"

REGISTER_TYPE(CutsceneCharaceterController) {
    FIELD(_animator);
    FIELD(_sprite);
    METHOD(PlayAnimation);
}

void CutsceneCharaceterController::PlayAnimation(const std::string& animationName) { _animator->Play(animationName); }

void CutsceneCharaceterController::OnStart() {
    const Ref<StageData> stage = GlobalStatsManager::SelectedStage();
    // Leaves before the player is looked up, as the whole object goes. With no stage selected the
    // figure stays.
    if (stage && stage->GameMode() == EGameMode::patrols) return Destroy(Owner());
    if (const auto level = LevelManager::Instance()) _player = level->Player();
}

void CutsceneCharaceterController::Update() {
    // A figure at x 5 with the player at 3 is flipped; at equal x it is not. Without a player the
    // sprite keeps its direction.
    if (_player) _sprite->SetFlipX(Owner().Position().x > _player->Position().x);
}
