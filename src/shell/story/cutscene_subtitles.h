#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_path.h"
#include "engine/core/named_enum.h"
#include "engine/scene/component.h"
#include "engine/input/fresh_press.h"
#include "shell/story/hold_to_skip.h"

class Image;
class Label;
class StageData;
class TextMeshLocalizer;

// Which part of the story a scene tells, and so what follows it.
NAMED_ENUM(CutsceneType, NONE, INTRO, FAKE_ENDING, EPILOGUE_1, EPILOGUE_2, POST_CREDITS);

// Runs a scene that is all story. The scene's animation keys `_currentSubtitle` and calls End; holding a finger
// anywhere ends it early.
class CutsceneSubtitles : public Component {
public:
    static void Describe(TypeInfo<CutsceneSubtitles>& type);

    void StartSkip() { _skip.SetHeld(true); }
    void StopSkip() { _skip.SetHeld(false); }
    // An index that names no subtitle hides the label.
    void SetText(int index);
    void End();

    CutsceneType Type() const { return _type; }
    Ref<StageData> StageToPlay() const { return _stageToPlay; }
    const std::vector<std::string>& SubtitleKeys() const { return _subtitleKeys; }

private:
    void OnStart() override;
    void Update() override;
    void UpdateSkip();
    Routine Leave();

    float _skipTime = 1;
    Ref<TextMeshLocalizer> _subtitles;
    std::vector<std::string> _subtitleKeys;
    int _currentSubtitle = -1;
    SoundPath _music;
    Ref<Image> _skipIcon;
    Ref<Label> _skipText;
    CutsceneType _type = CutsceneType::NONE;
    Ref<StageData> _stageToPlay;  // After the intro and the first epilogue.

    HoldToSkip _skip;
    FreshPress _submit;
    int _lastSubtitle = -1;
    bool _skipped = false;
    bool _startedMusic = false;
};
