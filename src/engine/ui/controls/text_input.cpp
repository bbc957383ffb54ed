/*
 * Edits one line of text as code points and keeps it as UTF-8. While focused, Update has Edit
 * apply the frame's typing and keys, then decides whether focus ends, redraws and last of all
 * raises the submit event. Typing and SetText both end in Store, which raises the change event.
 * _caretIndex counts code points, not bytes.
 */
#include "engine/ui/controls/text_input.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/reflection/describe.h"
#include "engine/scene/scenes.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

REGISTER_TYPE(TextInput) {
    BASE(Control);
    FIELD_AS("text", _text);
    FIELD_AS("maxLength", _maxLength);
    FIELD_AS("label", _label);
    FIELD_AS("placeholder", _placeholder);
    FIELD_AS("caret", _caret);
    FIELD_AS("onValueChanged", _onValueChanged);
    FIELD_AS("onSubmit", _onSubmit);
    METHOD(SetText);
}

void TextInput::SetText(std::string text) {
    const std::u32string letters = DecodeUtf8(text);
    Store(letters, letters.size());
}

void TextInput::SetFocused(bool focused) {
    if (focused == _focused) return;
    // Text entry has one switch for the whole game, so the field that held it lets go first.
    if (focused)
        for (const auto& other : FindComponents<TextInput>()) other->SetFocused(false);
    // Set only after the loop: the loop reaches this field too, and its call returns at once while
    // _focused is still false.
    _focused = focused;
    _caretIndex = CodePointCount(_text);
    _blinkStart = Time::UnscaledNow();
    Input::SetTextInput(focused);
    ShowText();
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!IsUsable()) return;
    if (!_focused) PlaySound();
    SetFocused(true);

    const auto rect = _label->GetRect();
    const float x = rect->WorldToLocal(event.position).x - rect->LocalRect().x;
    // Starts at the end and steps left while the press lies before a letter's middle. For a letter
    // from 10 to 20, a press at 14 puts the caret before it and one at 16 after it.
    _caretIndex = CodePointCount(_text);
    while (_caretIndex > 0 && (WidthUpTo(_caretIndex - 1) + WidthUpTo(_caretIndex)) / 2 > x) --_caretIndex;
}

void TextInput::OnEnable() {
    Control::OnEnable();
    ShowText();
}

void TextInput::OnDisable() {
    Control::OnDisable();
    // Turns text entry off only if this field held it, since another field may be using it.
    if (std::exchange(_focused, false)) Input::SetTextInput(false);
}

void TextInput::Update() {
    Control::Update();
    if (!_focused) return;
    // Edited before focus can end, so that letters typed in the same frame as Return are part of
    // what is submitted.
    Edit();
    const bool submits = Input::GetKeyDown(EKey::Return);
    if (submits || Input::GetKeyDown(EKey::Escape) || WasPressedElsewhere() || !IsUsable()) SetFocused(false);
    ShowText();
    if (submits) _onSubmit.Invoke(_text);
}

void TextInput::Edit() {
    std::u32string letters = DecodeUtf8(_text);
    size_t caret = std::min(_caretIndex, letters.size());
    for (const char32_t letter : DecodeUtf8(Input::TypedText()))
        if (letter >= U' ' && (_maxLength <= 0 || std::ssize(letters) < _maxLength)) letters.insert(caret++, 1, letter);

    if (Input::GetKeyTyped(EKey::Backspace) && caret > 0) letters.erase(--caret, 1);
    // With the caret at the end this erases nothing, which the string allows.
    if (Input::GetKeyTyped(EKey::Delete)) letters.erase(caret, 1);
    if (Input::GetKeyTyped(EKey::Left) && caret > 0) --caret;
    if (Input::GetKeyTyped(EKey::Right) && caret < letters.size()) ++caret;
    if (Input::GetKeyDown(EKey::Home)) caret = 0;
    if (Input::GetKeyDown(EKey::End)) caret = letters.size();
    Store(letters, caret);
}

void TextInput::Store(std::u32string_view letters, size_t caret) {
    // A caret that moves starts its blink anew, so it stays visible while it travels.
    if (caret != std::exchange(_caretIndex, caret)) _blinkStart = Time::UnscaledNow();
    const std::string text = EncodeUtf8(letters);
    if (text == _text) return;
    _text = text;
    ShowText();
    // Passes the local string, which stays as it is if a listener calls SetText.
    _onValueChanged.Invoke(text);
}

bool TextInput::WasPressedElsewhere() const {
    const Rect area = RectTransform::Of(Owner())->WorldRect();
    return std::ranges::any_of(
        Input::Pointers(), [&](const Pointer& pointer) { return pointer.pressed && !area.Contains(pointer.position); });
}

float TextInput::WidthUpTo(size_t letter) const {
    // Cut by code points, so a letter of several bytes is never split.
    return _label->WidthOf(EncodeUtf8(DecodeUtf8(_text).substr(0, letter)));
}

void TextInput::ShowText() {
    if (!_label) return;
    _label->SetRichText(false);
    _label->SetText(_text);
    if (_placeholder) _placeholder->SetActive(_text.empty());
    if (!_caret) return;

    const auto rect = _label->GetRect();
    const float caretX = _focused ? WidthUpTo(_caretIndex) : 0;
    // Slides left only when the caret would pass the right edge: with a width of 200, a caret 2
    // wide and caretX 250, the label moves by -52. Without focus caretX is 0, so the start of the
    // text shows.
    rect->SetAnchoredPosition({std::min(rect->Size().x - _caret->Size().x - caretX, 0.f), 0});
    _caret->SetAnchoredPosition({caretX, 0});
    // Shown for the first 0.6 of each second.
    _caret->Owner().SetActive(_focused && Repeat(Time::UnscaledNow() - _blinkStart, 1) < 0.6f);
}
