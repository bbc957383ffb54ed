#pragma once

#include "engine/ui/controls/control.h"

class Label;
class RectTransform;

// One line of text that the player types. A tap gives it the caret; Return, Escape or a press elsewhere takes it away.
// The label slides within its parent to keep the caret in sight.
class TextInput : public Control {
public:
    static void Describe(TypeInfo<TextInput>& type);
    TextInput() : Control(0) {}

    const std::string& Text() const { return _text; }
    // Raises OnValueChanged when the text really changes, as typing does.
    void SetText(std::string text);
    bool IsFocused() const { return _focused; }
    void SetFocused(bool focused);

    WiredEvent<std::string>& OnValueChanged() { return _onValueChanged; }
    // Return was pressed.
    WiredEvent<std::string>& OnSubmit() { return _onSubmit; }

    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Edit();
    void Store(std::u32string_view letters, size_t caret);
    bool WasPressedElsewhere() const;
    float WidthUpTo(size_t letter) const;
    void ShowText();

    std::string _text;
    int _maxLength = 0;
    Ref<Label> _label;
    Ref<SceneObject> _placeholder;
    Ref<RectTransform> _caret;
    WiredEvent<std::string> _onValueChanged;
    WiredEvent<std::string> _onSubmit;

    bool _focused = false;
    size_t _caretIndex = 0;  // In code points.
    float _blinkStart = 0;
};
