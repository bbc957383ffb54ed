#pragma once

#include <string>

#include "engine/scene/component.h"
#include "run/loading/scene_names.h"
#include "shell/story/hold_to_skip.h"

class Animator;
class Image;
class RectTransform;

// The credits: the texts "credits1", "credits2"... roll up the screen, five times as fast while it is touched. A text
// that begins with <b> is a title, and "SPACE" is a gap. When the last has gone by, the animator gets the trigger
// "end", and its state "Finish" leaves the scene.
class CreditsScreen : public Component {
public:
    static void Describe(TypeInfo<CreditsScreen>& type);

    void StartSkip() { _skip.SetHeld(true); }
    void StopSkip() { _skip.SetHeld(false); }
    void Skip();

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    Routine MakeTexts();
    void AddLine(const std::string& text);
    void Scroll();
    void Finish();

    int _localizationEntries = 10;
    float _scrollSpeed = 0;  // In canvas units a second.
    Ref<Animator> _animator;
    Ref<RectTransform> _container;
    Ref<SceneObject> _titlePrefab;
    Ref<SceneObject> _namePrefab;
    Ref<SceneObject> _spacePrefab;
    SceneNames _nextSceneName = SceneNames::MainMenu;  // Unless the credits were opened from the menu.
    float _skipTime = 1;
    Ref<Image> _skipFill;

    HoldToSkip _skip;
    float _startPosY = 0;
    bool _animate = false;
    bool _hasTriggeredEnd = false;
    bool _hasTriggeredFinish = false;
};
