#pragma once

#include "utils/localization/labels/label_localizer.h"

// The game's usual localizer. Its label has its text as soon as the object is active.
class TextMeshLocalizer : public LabelLocalizer {
public:
    static void Describe(TypeInfo<TextMeshLocalizer>& type);

    const std::string& TextCode() const override { return _textCode; }
    // The same code again does nothing.
    void SetTextCode(const std::string& textCode);

protected:
    virtual void SetText(const std::string& text);

    std::optional<std::string> _lastTextSetted;

private:
    void OnCreate() override { Subscribe(); }
    void OnInterpreted(const std::string& text) override;

    std::string _textCode;
};

// Shows the text inside a format, such as "{0}:" or "<b>{0}</b>".
class FormattedTextMeshLocalizer : public TextMeshLocalizer {
public:
    static void Describe(TypeInfo<FormattedTextMeshLocalizer>& type);

    const std::string& Format() const { return _format; }
    void SetFormat(const std::string& format);

private:
    void SetText(const std::string& text) override;

    std::string _format = "{0}";
    std::string _lastFormat;
};

// Put a code on a label in one call, adding the localizer if the label has none.
namespace RichTextExtentions {

void SetLocalizedText(Ref<Label> label, const std::string& code);
void SetFormattedLocalizedText(Ref<Label> label, const std::string& code, const std::string& format);
void ResetFormat(Ref<Label> label);
// A localizer on the label replaces this text when its own next changes.
void SetText(Ref<Label> label, std::string text);

}  // namespace RichTextExtentions
