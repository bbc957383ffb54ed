#pragma once

#include <string>

#include "engine/core/wired_event.h"
#include "engine/input/fresh_press.h"
#include "engine/scene/component.h"

class Animator;
class Button;
class Image;
class TextMeshLocalizer;
struct TutorialDataPair;

// A tutorial's popup. Its main button, or the fire button, takes it up; its cross, or Escape, only puts it away. A
// pausing one holds the player at once and stops the game once it has popped in.
class TutorialScreen : public Component {
public:
    static void Describe(TypeInfo<TutorialScreen>& type);

    // The extra values become the text's parameter. Gives the event of the close.
    WiredEvent<>& Show(const TutorialDataPair& data, bool pauseTime, bool hasExtraValues,
                       const std::string& extraValues);
    // By the main button: what it offers ("Open codex") is done.
    void Close();
    // By the cross: closed, and nothing more.
    void Dismiss();

    // Either way.
    WiredEvent<> OnEnd;
    // Only by the main button.
    WiredEvent<> OnAccepted;
    // The popup went with its scene without being closed.
    WiredEvent<> OnLost;

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;
    Routine PauseTimer();
    void ReleasePlayer();
    void End(bool accepted);

    Ref<Image> _sprite;
    Ref<TextMeshLocalizer> _text;
    Ref<Button> _close;
    Ref<Animator> animator;
    float _animationTime = 0.35f;
    std::string _closeTutorialButton;
    FreshPress _closePress{""};

    bool _closed = false;
    bool _holdsPlayer = false;
    bool _pausedTime = false;
    float _shownAt = 0;
};
