/*
 * Shows the subtitle whose index the animation sets, fills a gauge while a skip is held, and then
 * routes to what follows. Update watches the index for changes and runs the gauge until End is
 * called. End may come from the gauge or from outside, and its first call starts Leave, which
 * picks the route by _type.
 */
#include "shell/story/cutscene_subtitles.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/reflection/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progress/audio/music_manager.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "progress/stages/stage_data.h"
#include "run/loading/global_loading_manager.h"
#include "utils/localization/labels/text_mesh_localizer.h"

REGISTER_TYPE(CutsceneSubtitles) {
    FIELD(_skipTime);
    FIELD(_subtitles);
    FIELD(_subtitleKeys);
    FIELD(_currentSubtitle);
    FIELD(_music);
    FIELD(_skipIcon);
    FIELD(_skipText);
    FIELD(_type);
    FIELD(_stageToPlay);
    METHOD(StartSkip);
    METHOD(StopSkip);
    METHOD(SetText);
    METHOD(End);
}

void CutsceneSubtitles::OnStart() {
    _submit.Reset();
    SetText(_currentSubtitle);
}

void CutsceneSubtitles::Update() {
    // The exchange gives the old value, so the music starts in the first Update only.
    if (!std::exchange(_startedMusic, true)) MusicManager::Instance().PlayMusic(_music);
    if (_currentSubtitle != _lastSubtitle) SetText(_lastSubtitle = _currentSubtitle);
    if (!_skipped) UpdateSkip();
}

void CutsceneSubtitles::SetText(int index) {
    // With 3 keys, 0 to 2 are shown, while -1 and 3 hide the label.
    const bool exists = index >= 0 && index < std::ssize(_subtitleKeys);
    _subtitles->Owner().SetActive(exists);
    if (exists) _subtitles->SetTextCode(_subtitleKeys[index]);
}

void CutsceneSubtitles::UpdateSkip() {
    _skipText->Owner().SetActive(_skip.IsHeld());
    // The gauge moves before the input is read, so a press read below begins to count in the next
    // frame.
    _skipIcon->SetFillAmount(_skip.Advance(Time::Delta(), _skipTime));
    if (_skipIcon->FillAmount() >= 1) return End();

    const Pointer pointer = Input::PrimaryPointer();
    const bool submitted = _submit.Down();
    if (pointer.pressed || submitted) StartSkip();
    if (pointer.released || Input::GetButtonUp("Submit")) StopSkip();
}

void CutsceneSubtitles::End() {
    // _skipped stays set, so a second call starts no second route, and Update stops reading the
    // skip input.
    if (std::exchange(_skipped, true)) return;
    _skipIcon->SetFillAmount(1);
    StartRoutine(Leave());
}

Routine CutsceneSubtitles::Leave() {
    // A quick skip may come while the cover is still opening on this scene, and the route would be dropped.
    const auto loading = GlobalLoadingManager::Instance();
    while (loading->IsLoading()) co_await NextFrame();

    switch (_type) {
        case CutsceneType::EPILOGUE_1:
            // Area and difficulty are set before the fall through, so they are in place when the
            // gameplay is asked for.
            GlobalStatsManager::SelectArea(static_cast<int>(EArea::voidArea));
            GlobalStatsManager::GetPlayerSave().SetDifficulty(1);
            [[fallthrough]];
        case CutsceneType::INTRO:
            GlobalStatsManager::SetSelectedStage(_stageToPlay);
            loading->GoToGameplay(_stageToPlay);
            break;
        case CutsceneType::FAKE_ENDING: loading->GoToCredits(false); break;
        // NONE, EPILOGUE_2 and POST_CREDITS end here.
        default: loading->GoToMenu(); break;
    }
}
