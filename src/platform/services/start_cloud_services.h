#pragma once

#include "engine/scene/component.h"

// The cloud key-value store's own little scene: connect, synchronize, and go on to the intro or the menu. A failure
// goes on all the same. A developer build keeps the scene a moment longer, for its button that clears the keys.
class StartCloudServices : public Component {
public:
    static void Describe(TypeInfo<StartCloudServices>& type);

    // Gives the clear-keys button its three seconds.
    void ActivateClearKeysButton();
    void ClearKeys();

private:
    void OnStart() override;
    void HandleConnected();
    Routine WaitThenSync();
    void WaitForSync();
    void LoadNextScene();

    Ref<SceneObject> _clearKeysButton;
    RoutineHandle _waiting;
    bool _leaving = false;
};
