#include "engine/scene/world.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/assets/asset_store.h"
#include "engine/assets/content_files.h"
#include "engine/assets/tree_builder.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_scheduler.h"

World::World() : _kept(MakeHolder("", true)), _templates(MakeHolder("", false)) {
    // A nameless scene, so that objects made before the first load have somewhere to be.
    _active = _scenes.emplace_back(MakeHolder("", true)).get();
}

std::unique_ptr<SceneObject> World::MakeHolder(std::string name, bool active) {
    std::unique_ptr<SceneObject> holder(new SceneObject(std::move(name)));
    holder->_activeSelf = holder->_active = active;
    return holder;
}

SceneObject* World::FindScene(std::string_view name) const {
    const auto scene = std::ranges::find(_scenes, name, &SceneObject::Name);
    return scene == _scenes.end() ? nullptr : scene->get();
}

std::shared_ptr<SceneLoad> World::RequestAdditiveLoad(std::string name) {
    _additiveLoads.push_back({std::move(name), std::make_shared<SceneLoad>()});
    return _additiveLoads.back().state;
}

void World::RunRequests() {
    // Taken up front: what the hooks below ask for waits for the next frame.
    const std::string nextScene = std::exchange(_nextScene, {});
    const auto unloads = std::exchange(_unloads, {});
    auto loads = std::exchange(_additiveLoads, {});

    if (!nextScene.empty()) return Replace(nextScene);
    for (const auto& name : unloads) {
        if (SceneObject* scene = FindScene(name)) Remove(*scene);
    }
    for (auto& load : loads) {
        if (!Advance(load)) _additiveLoads.push_back(std::move(load));
    }
}

std::unique_ptr<SceneObject> World::BuildScene(const std::string& name) {
    const Json* json = Static<ContentFiles>().Find(ContentKind::Scene, name);
    if (!json) {
        Log::Error("there is no scene \"{}\"", name);
        return nullptr;
    }
    auto scene = MakeHolder(name, false);
    TreeBuilder::BuildScene(*json, *scene);
    return scene;
}

void World::Replace(const std::string& name) {
    auto scene = BuildScene(name);
    if (!scene) return;
    while (!_scenes.empty()) Remove(*_scenes.back());
#ifdef __GLIBC__
    // Hands back to the system the pages that the old scenes freed, lest the holes they leave in the heap add up
    // from one load to the next.
    malloc_trim(0);
#endif
    Activate(std::move(scene));
}

bool World::Advance(AdditiveLoad& load) {
    if (!load.scene) {
        load.scene = BuildScene(load.name);
        load.state->progress = 0.9f;
        if (load.scene) return false;
    } else if (load.state->allowActivation) {
        Activate(std::move(load.scene));
    } else {
        return false;
    }
    load.state->progress = 1;
    load.state->isDone = true;
    Guarded({}, [&] { load.state->onCompleted.Invoke(); });
    return true;
}

void World::Activate(std::unique_ptr<SceneObject> scene) {
    SceneObject& holder = *_scenes.emplace_back(std::move(scene));
    _active = holder;
    holder.SetActive(true);
    Guarded({}, [&] { _onLoaded.Invoke(holder.Name()); });
}

void World::Remove(SceneObject& scene) {
    Static<Lifecycle>().Dismantle(scene);
    const auto place = std::ranges::find(_scenes, &scene, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> dying = std::move(*place);
    _scenes.erase(place);
    if (_active == &scene) _active = _scenes.empty() ? nullptr : _scenes.back().get();
    dying.reset();
    Static<AssetStore>().RemoveOrphans();
}

void World::DestroyAll() {
    _additiveLoads.clear();
    while (!_scenes.empty()) Remove(*_scenes.back());
    Static<Lifecycle>().Dismantle(*_kept);
    Static<RoutineScheduler>().StopAll();
    // Here, and not with the statics, so that destructors still find every system standing.
    _kept = MakeHolder("", false);
    _templates = MakeHolder("", false);
    Static<AssetStore>().Clear();
}
