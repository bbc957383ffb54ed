/*
 * Registers the scene set-up components for reflection and, once the menu scene's own component
 * starts, plays the menu music and then warms up the refreshables service.
 */
#include "run/loading/scene_initializers.h"

#include "engine/reflection/describe.h"
#include "progress/audio/music_manager.h"
#include "progress/audio/sound.h"
#include "progress/refreshables/refreshables_service.h"

REGISTER_TYPE(SceneInitializerBase) {}

REGISTER_TYPE(MainMenuSceneInitializer) { BASE(SceneInitializerBase); }

REGISTER_TYPE(SceneLoader) {
    FIELD(OnFinishedInitializingScene);
    METHOD(BeginInitializingSceneObjects);
}

void MainMenuSceneInitializer::OnStart() {
    MusicManager::Instance().PlayMusic(Sound::Instance()->MenuMusic);
    RefreshablesService::Instance()->Warmup();
}
