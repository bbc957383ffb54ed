/*
 * Puts interpreted text on a plain label, leaving the label alone when the text is the one it last
 * received, and offers a call that gives a label its code.
 */
#include "utils/localization/labels/text_localizer.h"

#include "engine/core/log.h"
#include "engine/reflection/describe.h"
#include "engine/ui/label.h"
#include "utils/engine/object_names.h"

REGISTER_TYPE(TextLocalizer) { FIELD(_textCode); }

void BaseTextLocalizer::OnInterpreted(const std::string& text) {
    // The optional is empty until the first text arrives, so even an empty first text counts as
    // new and is shown.
    if (text == m_localizedText) return;
    m_localizedText = text;
    if (Attached()) {
        Show(text);
    } else {
        Log::Error("Cannot find UI.Text @{}\nto set \"{}\"[{}]", QevEngineExtensions::HierarchyNameOrNull(this), text, TextCode());
    }
}

void TextLocalizer::SetTextCode(const std::string& textCode) {
    _textCode = textCode;
    Relocalize();
}

void UiTextExtentions::SetLocalizedText(Ref<Label> label, const std::string& code) {
    Ref<BaseTextLocalizer> localizer = label->GetComponent<BaseTextLocalizer>();
    if (!localizer) localizer = label->Owner().AddComponent<TextLocalizer>();
    localizer->SetTextCode(code);
}
