/*
 * Runs one line of dialogue at a time: Show puts up speaker and text, Update types the letters out
 * and listens for presses, and Advance ends the line and hands control back through `_onRead`.
 * `_hasLine` says whether a line is up, and the fade in Update follows it. `_typed` counts the
 * letters shown so far against `_letters`, and TypeUpTo keeps label and prompt in step with it.
 */
#include "engine/flowchart/dialogue_panel.h"

#include "engine/assets/resources.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/flowchart/speaker.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "engine/reflection/describe.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

REGISTER_TYPE(DialoguePanel) {
    FIELD_AS("box", _box);
    FIELD_AS("group", _group);
    FIELD_AS("text", _text);
    FIELD_AS("name", _name);
    FIELD_AS("portrait", _portrait);
    FIELD_AS("namePlate", _namePlate);
    FIELD_AS("portraitFrame", _portraitFrame);
    FIELD_AS("prompt", _prompt);
    FIELD_AS("lettersPerSecond", _lettersPerSecond);
    FIELD_AS("punctuationPause", _punctuationPause);
    FIELD_AS("fadeTime", _fadeTime);
    FIELD_AS("deafTime", _deafTime);
    FIELD_AS("onText", _onText);
    FIELD_AS("onName", _onName);
    FIELD_AS("onSpeakerChanged", _onSpeakerChanged);
    FIELD_AS("onLetters", _onLetters);
    FIELD_AS("onAdvance", _onAdvance);
}

namespace {

// The typing sound would be a buzz if it came with every letter.
constexpr int LettersPerTick = 3;

struct PanelInUse {
    Ref<DialoguePanel> panel;
};

// The ideographic marks count by themselves, the others only before a space, so the point in "3.5"
// makes no pause and "..." makes one after its last dot.
bool EndsPhrase(char32_t letter, char32_t next) {
    const auto isAmong = [letter](std::u32string_view marks) { return marks.find(letter) != marks.npos; };
    return isAmong(U"。、！？") || (isAmong(U".,!?…:") && next == U' ');
}

bool Tapped() { return std::ranges::any_of(Input::Pointers(), &Pointer::pressed); }

}  // namespace

Ref<DialoguePanel> DialoguePanel::Get() {
    Ref<DialoguePanel>& panel = Static<PanelInUse>().panel;
    if (!panel) {
        const auto object = Instantiate(Resources::LoadTemplate("ui/dialogue_panel"));
        object->SetName("Dialogue");
        panel = object->GetComponent<DialoguePanel>();
    }
    return panel;
}

Ref<DialoguePanel> DialoguePanel::Active() {
    const Ref<DialoguePanel> panel = Static<PanelInUse>().panel;
    return panel && panel->_hasLine ? panel : nullptr;
}

void DialoguePanel::Show(Ref<Speaker> speaker, const std::string& mood, const std::string& textCode, Action<> onRead) {
    const Action<> interrupted = std::exchange(_onRead, std::move(onRead));
    Owner().SetActive(true);
    ShowSpeaker(speaker, mood);
    // Has to come before ShownText, since the wired listener puts the new text into the label.
    // Otherwise `_letters` would hold the line before.
    _onText.Invoke(textCode);
    _letters = DecodeUtf8(_text->ShownText());
    _hasLine = true;
    _age = _pauseLeft = 0;
    _submit.Reset();
    TypeUpTo(0);
    // Called last, when the new line is fully set up, so a callback that calls Show or Dismiss
    // acts on this line.
    interrupted();
}

void DialoguePanel::ShowSpeaker(Ref<Speaker> speaker, const std::string& mood) {
    const Ref<Sprite> portrait = speaker ? speaker->Portrait(mood) : nullptr;
    _portraitFrame->SetActive(static_cast<bool>(portrait));
    _portrait->SetSprite(portrait);
    _namePlate->SetActive(speaker && !speaker->NameCode().empty());
    if (_namePlate->IsActiveSelf()) {
        _onName.Invoke(speaker->NameCode());
        _name->SetColor(speaker->GetColor());
    }
    if (std::exchange(_speaker, speaker) != speaker) _onSpeakerChanged.Invoke();
}

void DialoguePanel::Dismiss() {
    _hasLine = false;
    _onRead = nullptr;
}

bool DialoguePanel::IsTyping() const { return _hasLine && _typed < static_cast<float>(_letters.size()); }

void DialoguePanel::Update() {
    // While the game is paused, presses are meant for whatever has paused it.
    if (_hasLine && Time::Scale() > 0) {
        _age += Time::UnscaledDelta();
        if (IsTyping()) Type();
        const bool submitted = _submit.Down();
        if (_age > _deafTime && (submitted || Tapped())) Advance();
    }

    // Stands outside the pause check, so the box also fades while the game is paused.
    _group->SetAlpha(MoveTowards(_group->Alpha(), _hasLine ? 1.f : 0.f, Time::UnscaledDelta() / _fadeTime));
    if (!_hasLine && _group->Alpha() == 0) {
        // With the speaker forgotten, the next line raises `_onSpeakerChanged` even if the same
        // one speaks again.
        _speaker = nullptr;
        Owner().SetActive(false);
    }
}

void DialoguePanel::Type() {
    _pauseLeft -= Time::UnscaledDelta();
    if (_pauseLeft > 0) return;

    const int before = ToInt(_typed);
    float typed = _typed + _lettersPerSecond * Time::UnscaledDelta();
    // Lowering `typed` to just behind the mark also ends the loop: in "Hi. You" a step from 2 to 4
    // letters stops at 3. The last letter has no successor and so makes no pause.
    for (int i = before; i < ToInt(typed) && i + 1 < std::ssize(_letters); ++i) {
        if (!EndsPhrase(_letters[i], _letters[i + 1])) continue;
        typed = static_cast<float>(i + 1);
        _pauseLeft = _punctuationPause;
    }
    TypeUpTo(typed);
    // Whole ticks are compared: going from 2 to 3 letters fires, from 3 to 5 does not.
    if (ToInt(typed) / LettersPerTick != before / LettersPerTick) _onLetters.Invoke();
}

void DialoguePanel::TypeUpTo(float letters) {
    // Set first, because IsTyping reads it below.
    _typed = letters;
    const std::u32string_view shown = std::u32string_view(_letters).substr(0, ToInt(letters));
    _text->SetRevealedBytes(IsTyping() ? std::optional(EncodeUtf8(shown).size()) : std::nullopt);
    _prompt->SetActive(!IsTyping());
}

void DialoguePanel::Advance() {
    if (IsTyping()) return TypeUpTo(static_cast<float>(_letters.size()));
    // The line is over before the callbacks run, so one that calls Show keeps its new line, and
    // the fade in Update never sees a gap between the two.
    _hasLine = false;
    _onAdvance.Invoke();
    std::exchange(_onRead, nullptr)();
}
