#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "shell/tutorials/tutorial_key.h"

class LevelScreenController;
class MainScreenManager;
class NewAreaTutorialUnlocker;
class NewCharacterTutorialUnlocker;
class NewQuorinTutorialUnlocker;

// Shows in the menu, one after the other and under a clear blocker, what progress has opened since it last looked:
// new characters, new Quorins, new areas, the patrols and Quorin dungeons of an area, the market and the quests.
// Then it asks for the tutorials that explain them. Tutorials wait while it is busy.
class NewTutorialUnlockManager : public Component {
public:
    static void Describe(TypeInfo<NewTutorialUnlockManager>& type);

    static Ref<NewTutorialUnlockManager> Instance();
    bool IsBusy() const { return _isChecking || _isAnimating; }

    // Looks again on the next frame, or right after the pass under way.
    static void ForceCheckForTutorials();
    void ForceCheckNextFrame();
    void CheckForTutorials();
    static ETutorialKey GetTutorialForArea(int area);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Routine WaitForLoading();
    Routine WaitForAllTutorials();

    Ref<LevelScreenController> _levelScreenController;
    Ref<NewAreaTutorialUnlocker> _newAreaTutorialUnlocker;
    Ref<NewCharacterTutorialUnlocker> _newCharacterTutorialUnlocker;
    Ref<NewQuorinTutorialUnlocker> _newQuorinTutorialUnlocker;
    Ref<MainScreenManager> _mainScreenManager;

    bool _checkAgainWhenFinished = false;
    bool _hasChecked = false;
    std::vector<ETutorialKey> _cachedTutorials;
    std::vector<Routine> _cachedEnumerators;
    bool _isChecking = false;
    bool _isAnimating = false;
};
