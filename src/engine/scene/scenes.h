#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/wired_event.h"
#include "engine/scene/scene_object.h"

// An additive load under way.
struct SceneLoad {
    // Rests at 0.9 while activation is held, and is 1 when done.
    float progress = 0;
    bool isDone = false;
    // Clear it to keep the built scene waiting.
    bool allowActivation = true;
    WiredEvent<> onCompleted;
};

// The loaded scenes. A scene is the file scenes/NAME.json. Loads and unloads happen at the start of a later frame,
// never inside their caller.
namespace Scenes {
// Where every program starts the game.
inline constexpr const char* FirstScene = "Splash";

// Replaces every loaded scene: the old ones are destroyed before the new one is created.
void Load(std::string name);
// Adds a scene, which becomes the active one before its objects are created.
std::shared_ptr<SceneLoad> LoadAdditive(std::string name);
void Unload(std::string name);

// The scene that new root objects go to.
std::string ActiveName();
void SetActive(std::string_view name);
bool IsLoaded(std::string_view name);
// Raised with a scene's name after its objects are created and before they start.
WiredEvent<std::string>& OnLoaded();

std::vector<Ref<SceneObject>> Roots(std::string_view name);
// The roots of all loaded scenes, then those kept across loads.
std::vector<Ref<SceneObject>> AllRoots();
}  // namespace Scenes

template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    for (const auto& root : Scenes::AllRoots()) {
        if (!root->IsActive() && search == Search::ActiveOnly) continue;
        for (const auto& component : root->GetComponentsInChildren<T>(search)) found.push_back(component);
    }
    return found;
}

// The first T in any loaded scene.
template <class T>
Ref<T> FindComponent(Search search = Search::ActiveOnly) {
    for (const auto& root : Scenes::AllRoots()) {
        if (!root->IsActive() && search == Search::ActiveOnly) continue;
        if (auto found = root->GetComponentInChildren<T>(search)) return found;
    }
    return {};
}

// The first object whose hierarchy path ends in `tail`, such as "Pregame/Play".
Ref<SceneObject> FindObject(std::string_view tail, Search search = Search::ActiveOnly);
std::vector<Ref<SceneObject>> FindObjects(std::string_view tail, Search search = Search::ActiveOnly);
