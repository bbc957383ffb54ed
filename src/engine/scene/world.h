#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scenes.h"

// Owns every scene object. Each scene is a holder object, named after it, whose children are the scene's roots; two
// more holders keep the roots that outlive loads and the templates. Game code goes through Scenes instead.
class World {
public:
    World();

    const std::vector<std::unique_ptr<SceneObject>>& Scenes() const { return _scenes; }
    SceneObject* FindScene(std::string_view name) const;
    SceneObject& Active() const { return _active ? *_active : *_kept; }
    void SetActive(SceneObject& scene) { _active = scene; }
    SceneObject& Kept() const { return *_kept; }
    SceneObject& Templates() const { return *_templates; }
    WiredEvent<std::string>& OnLoaded() { return _onLoaded; }

    void RequestLoad(std::string name) { _nextScene = std::move(name); }
    std::shared_ptr<SceneLoad> RequestAdditiveLoad(std::string name);
    void RequestUnload(std::string name) { _unloads.push_back(std::move(name)); }
    void RunRequests();
    void DestroyAll();

    // Reads a scene without waking it. Null, with an error logged, when its file is missing or unreadable.
    static std::unique_ptr<SceneObject> BuildScene(const std::string& name);

private:
    struct AdditiveLoad {
        std::string name;
        std::shared_ptr<SceneLoad> state;
        std::unique_ptr<SceneObject> scene{};
    };

    static std::unique_ptr<SceneObject> MakeHolder(std::string name, bool active);
    void Replace(const std::string& name);
    // True when the load is over.
    bool Advance(AdditiveLoad& load);
    void Activate(std::unique_ptr<SceneObject> scene);
    void Remove(SceneObject& scene);

    std::vector<std::unique_ptr<SceneObject>> _scenes;
    std::unique_ptr<SceneObject> _kept;
    std::unique_ptr<SceneObject> _templates;
    Ref<SceneObject> _active;
    std::string _nextScene;
    std::vector<AdditiveLoad> _additiveLoads;
    std::vector<std::string> _unloads;
    WiredEvent<std::string> _onLoaded;
};
