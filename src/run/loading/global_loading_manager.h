#pragma once

#include <string>

#include "progress/services/singleton_resource_component.h"

class CanvasGroup;
class Slider;
class StageData;
class TextMeshLocalizer;

// The cover that every change of scene goes through. A route blocks input, closes the cover with a tip on it, lets
// the loading scene fetch the target, and opens the cover again. A route asked for during another is dropped.
class GlobalLoadingManager : public SingletonResourceComponent<GlobalLoadingManager> {
public:
    static void Describe(TypeInfo<GlobalLoadingManager>& type);

    void GoToMenu();
    void GoToGameplay(Ref<StageData> nextStage);
    // Without the cover, and with the jingle.
    void GoToIntro();
    void GoToIntroWithTransition();
    // `goToMenu` is kept for the credits, which end in the menu or in a scene of their own.
    void GoToCredits(bool goToMenu);
    void GoToFakeEnding();
    void GoToEpilogue1();
    void GoToEpilogue2();
    void GoToSpecificScene(std::string sceneName);

    // These two switch at once, even during a route.
    void GoToCloudConnection();
    void GoToFixSave();

    // From the start of a route until the cover is off.
    bool IsLoading() const { return _isLoading; }
    void SetIsLoading(bool value) { _isLoading = value; }
    bool GoToMenuFromCredits() const { return _goToMenuFromCredits; }

private:
    void SubSetup() override;

    void StartLoading(Action<> goTo, bool hasTransitionIn = true, bool hasTransitionOut = true);
    Routine StartTransition(bool isIn, Action<> goTo);
    void HandleProgress(float progress);
    void HandleCompleted();
    void LoadingDone();

    Ref<Slider> ProgressBarSlider;
    Ref<SceneObject> Container;
    Ref<SceneObject> MaskIn;
    Ref<SceneObject> MaskOut;
    // A mask turns from its rotation to five times that.
    float MaskInRotation = 0;
    Vec3 MaskInStartScale{1, 1, 1};
    Vec3 MaskInEndScale{1, 1, 1};
    float MaskOutRotation = 0;
    Vec3 MaskOutStartScale{1, 1, 1};
    Vec3 MaskOutEndScale{1, 1, 1};
    Ref<TextMeshLocalizer> TipText;
    // All that shows on the closed cover. It fades as the mask opens.
    Ref<CanvasGroup> Content;

    bool _goToMenuFromCredits = false;
    bool _hasTransitionOut = false;
    bool _isLoading = false;
    // The first road from the launcher to the hub is timed from the launch, and logged.
    bool _isTimingLaunch = false;
    bool _hasTimedLaunch = false;
    double _hubShownAfter = 0;
};
