#pragma once

#include <string>
#include <vector>

#include "engine/core/wired_event.h"
#include "engine/input/fresh_press.h"
#include "engine/scene/component.h"

class Animator;
class Button;
class Image;
class Label;
class TextMeshLocalizer;
struct TutorialDataPair;
struct TutorialKeycap;

// A tutorial's popup. Its main button, or the fire button, takes it up; its cross, or Escape, only puts it away. A
// pausing one holds the player at once and stops the game once it has popped in. The keys that it names, in its text
// and on the keycaps of its picture, are those that the keyboard's layout puts where input reads them.
class TutorialScreen : public Component {
public:
    static void Describe(TypeInfo<TutorialScreen>& type);

    // The extra values become the text's parameter. Gives the event of the close.
    WiredEvent<>& Show(const TutorialDataPair& data, bool pauseTime, bool hasExtraValues,
                       const std::string& extraValues);
    // One of several that came at once: it shows where it stands among them, and after the first it takes the place
    // of the one before without popping in again.
    void ShowAsPage(int page, int pages);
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
    void ShowKeycaps(const std::vector<TutorialKeycap>& keys);
    Routine PauseTimer();
    void ReleasePlayer();
    void End(bool accepted);

    Ref<Image> _sprite;
    Ref<TextMeshLocalizer> _text;
    Ref<Label> _keycap;  // the pattern of a keycap's letter, in the picture
    Ref<Button> _close;
    Ref<Label> _page;  // "2/3"
    Ref<Animator> animator;
    float _animationTime = 0.35f;
    std::string _closeTutorialButton;
    FreshPress _closePress{""};

    bool _closed = false;
    bool _holdsPlayer = false;
    bool _pausedTime = false;
    float _shownAt = 0;
};
