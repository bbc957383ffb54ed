/*
 * Holds references to two localized labels and hands them out or replaces them through plain
 * accessors. It writes no text itself: a caller fetches a label and sets its content.
 */
#pragma once

#include "engine/scene/component.h"

class TextMeshLocalizer;

// A title and a text that others fill.
class TooltipController : public Component {
public:
    static void Describe(TypeInfo<TooltipController>& type);

    Ref<TextMeshLocalizer> TooltipTitle() const { return _tooltipTitle; }
    void SetTooltipTitle(Ref<TextMeshLocalizer> value) { _tooltipTitle = value; }
    Ref<TextMeshLocalizer> TooltipContent() const { return _tooltipContent; }
    void SetTooltipContent(Ref<TextMeshLocalizer> value) { _tooltipContent = value; }

private:
    Ref<TextMeshLocalizer> _tooltipTitle;
    Ref<TextMeshLocalizer> _tooltipContent;
};
