/*
 * Puts interpreted text on a label, either bare or wrapped in a format. The base class hands the
 * text to OnInterpreted, which passes it to the virtual SetText; the formatted variant replaces
 * only that last step, so what is remembered and compared is the text without its format.
 */
#include "utils/localization/labels/text_mesh_localizer.h"

#include "engine/core/log.h"
#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "engine/ui/label.h"
#include "utils/engine/hierarchy_search.h"
#include "utils/engine/object_names.h"

REGISTER_TYPE(TextMeshLocalizer) {
    FIELD(_textCode);
    METHOD(SetTextCode);
}

REGISTER_TYPE(FormattedTextMeshLocalizer) {
    BASE(TextMeshLocalizer);
    FIELD(_format);
}

void TextMeshLocalizer::SetTextCode(const std::string& textCode) {
    if (textCode == _textCode) return;
    _textCode = textCode;
    Relocalize();
}

void TextMeshLocalizer::SetText(const std::string& text) {
    if (text == _lastTextSetted) return;
    _lastTextSetted = text;
    Show(text);
}

void TextMeshLocalizer::OnInterpreted(const std::string& text) {
    if (Attached()) {
        SetText(text);
    } else {
        Log::Error("Cannot find Text {}", QevEngineExtensions::HierarchyNameOrNull(Owner()));
    }
}

void FormattedTextMeshLocalizer::SetFormat(const std::string& format) {
    _format = format;
    Relocalize();
}

void FormattedTextMeshLocalizer::SetText(const std::string& text) {
    // Both must match, because the remembered text is unformatted: when "Level" goes from "{0}" to
    // "{0}:", the text is equal but the label must still change to "Level:".
    if (text == _lastTextSetted && _format == _lastFormat) return;
    _lastTextSetted = text;
    _lastFormat = _format;
    Show(::Format(_format, text));
}

namespace RichTextExtentions {

using QevEngineExtensions::RequestSibling;

void SetLocalizedText(Ref<Label> label, const std::string& code) { RequestSibling<TextMeshLocalizer>(label)->SetTextCode(code); }

void SetFormattedLocalizedText(Ref<Label> label, const std::string& code, const std::string& format) {
    const auto localizer = RequestSibling<FormattedTextMeshLocalizer>(label);
    // SetFormat relocalizes by itself, since SetTextCode does nothing for a code that is already
    // set and a new format alone would then not show.
    localizer->SetFormat(format);
    localizer->SetTextCode(code);
}

void ResetFormat(Ref<Label> label) { RequestSibling<FormattedTextMeshLocalizer>(label)->SetFormat("{0}"); }

// Goes past any localizer, whose remembered text stays as it was, so the localizer does not put an
// equal text back over this one.
void SetText(Ref<Label> label, std::string text) { label->SetText(std::move(text)); }

}  // namespace RichTextExtentions
