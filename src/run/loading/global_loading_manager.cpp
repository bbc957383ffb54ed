/*
 * Runs a change of scene behind an animated cover. StartLoading blocks input, hooks the callbacks
 * in LoadingManager's Routing, closes the cover and only then starts the route. The loading scene
 * reports back through those callbacks; on completion the cover opens, if the route wants that,
 * and LoadingDone lifts the blocker. `_isLoading` spans all of this and keeps a second route out.
 */
#include "run/loading/global_loading_manager.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/ui_tweens.h"
#include "platform/sign_in/kvx_handler.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/services/blocker_service.h"
#include "progress/stages/stage_data.h"
#include "run/loading/global_configuration.h"
#include "run/loading/loading_manager.h"
#include "run/loading/scene_names.h"
#include "utils/localization/labels/text_mesh_localizer.h"

namespace {

constexpr const char* BlockerKey = "Loading";
constexpr float MaskSeconds = 0.75f;
constexpr float FinalTurns = 5;
// The content shows only on the closed cover: over the scene, even a faint backdrop would let the screen behind show
// through the star. It fades in once the star has closed, while the next scene loads, and out at the end of the hold,
// before the star opens.
constexpr float ContentFadeSeconds = 0.15f;

// Gives the new scene a moment to settle, and fades the cover's content out over the end of it. A paused game has no
// game time to wait for.
Routine HoldCover(Ref<CanvasGroup> content) {
    constexpr float GameSeconds = 0.75f;
    constexpr float PausedSeconds = 0.5f;
    // Two clocks run side by side. At normal speed the hold ends after 0.75 s of game time, at
    // half speed that takes 1.5 real seconds, and in a pause the second clock ends it after 0.5 s.
    for (float scaled = 0, paused = 0; scaled < GameSeconds;) {
        scaled += Time::Delta();
        if (Approximately(Time::Scale(), 0)) paused += Time::UnscaledDelta();
        if (paused > PausedSeconds) break;
        // The clock nearer its end drives the fade. With 0.69 s of game time gone and no pause,
        // `left` is min(0.06, 0.5) = 0.06, and the alpha 0.06 / 0.15 = 0.4.
        const float left = std::min(GameSeconds - scaled, PausedSeconds - paused);
        if (left < ContentFadeSeconds) content->SetAlpha(Clamp01(left / ContentFadeSeconds));
        co_await NextFrame();
    }
    // A long frame can end the loop before the fade has reached 0.
    content->SetAlpha(0);
}

}  // namespace

REGISTER_TYPE(GlobalLoadingManager) {
    BASE(SingletonResourceComponent<GlobalLoadingManager>);
    FIELD(ProgressBarSlider);
    FIELD(Container);
    FIELD(MaskIn);
    FIELD(MaskOut);
    FIELD(MaskInRotation);
    FIELD(MaskInStartScale);
    FIELD(MaskInEndScale);
    FIELD(MaskOutRotation);
    FIELD(MaskOutStartScale);
    FIELD(MaskOutEndScale);
    FIELD(TipText);
    FIELD(Content);
}

void GlobalLoadingManager::SubSetup() { Container->SetActive(false); }

void GlobalLoadingManager::GoToMenu() {
    // Decided before the route starts, while the launcher is still the active scene. The
    // `_isLoading` test keeps a call that StartLoading will drop from changing the flag of the
    // route under way.
    if (!_isLoading && !_hasTimedLaunch) _isTimingLaunch = Scenes::ActiveName() == EnumName(SceneNames::KvxLauncher);
    if (const auto stage = GlobalStatsManager::SelectedStage()) stage->DisposeLevelSections();
    StartLoading(LoadingManager::GoToMenu);
}

void GlobalLoadingManager::GoToGameplay(Ref<StageData> nextStage) {
    StartLoading([nextStage] { LoadingManager::GoToGameplay(nextStage); });
}

void GlobalLoadingManager::GoToIntro() {
    StartLoading([] { LoadingManager::GoToIntro(true); }, false, false);
}

void GlobalLoadingManager::GoToIntroWithTransition() {
    StartLoading([] { LoadingManager::GoToIntro(false); });
}

void GlobalLoadingManager::GoToCredits(bool goToMenu) {
    _goToMenuFromCredits = goToMenu;
    StartLoading(LoadingManager::GoToCredits);
}

void GlobalLoadingManager::GoToFakeEnding() { StartLoading(LoadingManager::GoToFakeEnding); }

void GlobalLoadingManager::GoToEpilogue1() { StartLoading(LoadingManager::GoToEpilogue1); }

void GlobalLoadingManager::GoToEpilogue2() { StartLoading(LoadingManager::GoToEpilogue2); }

void GlobalLoadingManager::GoToSpecificScene(std::string sceneName) {
    StartLoading([sceneName] { LoadingManager::GoToSpecificScene(sceneName); });
}

void GlobalLoadingManager::GoToCloudConnection() { LoadingManager::GoToCloudConnection(); }

void GlobalLoadingManager::GoToFixSave() { Scenes::Load("FixSave"); }

void GlobalLoadingManager::StartLoading(Action<> goTo, bool hasTransitionIn, bool hasTransitionOut) {
    if (_isLoading) return;
    ProgressBarSlider->SetValue(0);
    _isLoading = true;
    _hasTransitionOut = hasTransitionOut;
    BlockerService::Instance()->ShowBlocker(BlockerKey, true);
    // The loading scene calls both of these, so they must be in place before `goTo` runs.
    LoadingManager::Route().OnProgress = Bind(this, &GlobalLoadingManager::HandleProgress);
    LoadingManager::Route().OnCompleted = Bind(this, &GlobalLoadingManager::HandleCompleted);
    KvxHandler::HideKvxMenu();
    // Tip codes count from 1, and the + 1 keeps the last one in reach: 12 tips give tip_1 to
    // tip_12.
    TipText->SetTextCode(fmt::format("tip_{}", Random::Range(1, GlobalConfiguration::TipsCount() + 1)));

    // Without a closing transition the route starts within this call and the container stays
    // hidden, but input is blocked all the same.
    if (!hasTransitionIn) return goTo();
    Container->SetActive(true);
    StartRoutine(StartTransition(true, std::move(goTo)));
}

// `goTo` is taken by value because the routine outlives the call that started it. Only the closing
// transition uses it, so HandleCompleted passes an empty one.
Routine GlobalLoadingManager::StartTransition(bool isIn, Action<> goTo) {
    const Ref<SceneObject> mask = isIn ? MaskIn : MaskOut;
    const Vec3 startScale = isIn ? MaskInStartScale : MaskOutStartScale;
    const Vec3 endScale = isIn ? MaskInEndScale : MaskOutEndScale;
    const float rotation = isIn ? MaskInRotation : MaskOutRotation;
    const Vec3 tilt = mask->LocalEulerAngles();
    const auto pose = [&](float k) {
        mask->SetLocalScale(Lerp(startScale, endScale, k));
        // Only z turns; x and y keep the mask's own tilt. A rotation of 30 goes from 30 at k = 0
        // through 90 at 0.5 to 150 at 1.
        mask->SetLocalEulerAngles({tilt.x, tilt.y, Lerp(rotation, FinalTurns * rotation, k)});
    };

    // Posed before it is switched on, or the mask could show for a frame as its last run left it.
    pose(0);
    if (isIn) {
        // A fade-in left over from an earlier route would otherwise lift the alpha again.
        KillTweens(Content);
        Content->SetAlpha(0);
    }
    MaskIn->SetActive(isIn);
    MaskOut->SetActive(!isIn);
    // The masks have been swapped by now, so MaskOut stands in its first pose throughout the hold.
    if (!isIn) co_await HoldCover(Content);
    if (!isIn && _isTimingLaunch) _hubShownAfter = Application::SecondsSinceLaunch();

    for (float timer = 0; timer < MaskSeconds;) {
        timer += Time::UnscaledDelta();
        // The square root starts fast and ends slowly: a quarter of the way through the time, the
        // pose is already half way. The clamp lets the last pass land exactly on the end pose,
        // however long its frame.
        pose(std::sqrt(Clamp01(timer / MaskSeconds)));
        co_await NextFrame();
    }
    if (isIn) {
        TweenAlpha(Content, 1, ContentFadeSeconds).SetEase(EEase::Linear).SetIgnoreTimeScale();
        goTo();
    } else {
        LoadingDone();
    }
}

void GlobalLoadingManager::HandleProgress(float progress) { ProgressBarSlider->SetValue(progress); }

void GlobalLoadingManager::HandleCompleted() {
    HandleProgress(1);
    if (_hasTransitionOut) {
        StartRoutine(StartTransition(false, {}));
    } else {
        LoadingDone();
    }
}

void GlobalLoadingManager::LoadingDone() {
    BlockerService::Instance()->HideBlocker(BlockerKey);
    Container->SetActive(false);
    _isLoading = false;
    KvxHandler::ShowKvxMenu();
    // The exchange clears the flag as it reads it, and `_hasTimedLaunch` stops GoToMenu from
    // setting it again, so the time is logged only once.
    if (std::exchange(_isTimingLaunch, false)) {
        _hasTimedLaunch = true;
        Log::Info("The hub showed {:.2f} s after launch and took input at {:.2f} s", _hubShownAfter,
                  Application::SecondsSinceLaunch());
    }
}
