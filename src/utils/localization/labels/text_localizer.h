#pragma once

#include "utils/localization/labels/label_localizer.h"

// The localizers for plain labels. Unlike a TextMeshLocalizer, one first fills its label just before its first frame.
class BaseTextLocalizer : public LabelLocalizer {
public:
    virtual void SetTextCode(const std::string& textCode) = 0;

private:
    void OnStart() override { Subscribe(); }
    void OnInterpreted(const std::string& text) override;

    std::optional<std::string> m_localizedText;
};

class TextLocalizer : public BaseTextLocalizer {
public:
    static void Describe(TypeInfo<TextLocalizer>& type);

    const std::string& TextCode() const override { return _textCode; }
    void SetTextCode(const std::string& textCode) override;

private:
    std::string _textCode;
};

namespace UiTextExtentions {

// Adds a TextLocalizer if the label has no BaseTextLocalizer.
void SetLocalizedText(Ref<Label> label, const std::string& code);

}  // namespace UiTextExtentions
