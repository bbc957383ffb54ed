#pragma once

#include <string>

#include "engine/core/wired_event.h"
#include "engine/input/fresh_press.h"
#include "engine/scene/component.h"

class CanvasGroup;
class Image;
class Label;
class RectTransform;
class Speaker;

// The box in which lines of dialogue are typed out, beside the speaker's portrait and name. A tap anywhere or the
// button "Submit" first finishes the typing and then ends the line. The box fades out unless another line follows.
//
// Lines and names are text codes. The template wires them to whatever turns a code into the text of a label.
class DialoguePanel : public Component {
public:
    static void Describe(TypeInfo<DialoguePanel>& type);
    // The scene's panel, made from the template "ui/dialogue_panel" on first use.
    static Ref<DialoguePanel> Get();
    // The panel while it shows a line, else empty.
    static Ref<DialoguePanel> Active();

    // Without a speaker the line is narration. A line that is still up counts as read.
    void Show(Ref<Speaker> speaker, const std::string& mood, const std::string& textCode, Action<> onRead);
    // Takes the line down without calling its `onRead`.
    void Dismiss();
    bool IsTyping() const;
    // The box itself, which hangs from the bottom of the screen by its lower edge.
    Ref<RectTransform> Box() const { return _box; }

private:
    void Update() override;
    void ShowSpeaker(Ref<Speaker> speaker, const std::string& mood);
    void Type();
    void TypeUpTo(float letters);
    void Advance();

    Ref<RectTransform> _box;
    Ref<CanvasGroup> _group;
    Ref<Label> _text;
    Ref<Label> _name;
    Ref<Image> _portrait;
    Ref<SceneObject> _namePlate;
    Ref<SceneObject> _portraitFrame;
    Ref<SceneObject> _prompt;
    float _lettersPerSecond = 45;
    float _punctuationPause = 0.18f;
    float _fadeTime = 0.15f;
    // Presses this early in a line are left over from the fight, or from the line before.
    float _deafTime = 0.15f;
    WiredEvent<std::string> _onText;
    WiredEvent<std::string> _onName;
    WiredEvent<> _onSpeakerChanged;
    WiredEvent<> _onLetters;
    WiredEvent<> _onAdvance;

    FreshPress _submit;
    Ref<Speaker> _speaker;
    Action<> _onRead;
    std::u32string _letters;
    float _typed = 0;
    float _pauseLeft = 0;
    float _age = 0;
    bool _hasLine = false;
};
