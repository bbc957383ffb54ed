#pragma once

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"

class Animator;
class Label;
class Slider;

// The panel behind the header's rank button: the Velmar rank, and how far it is to the next. Its first button closes
// it.
class AllegianceTooltipController : public Component {
public:
    static void Describe(TypeInfo<AllegianceTooltipController>& type);

    void UpdateValues();

    WiredEvent<> OnTooltipClosed;

private:
    void OnStart() override;
    void Close();

    Ref<Slider> _velmarRankBar;
    Ref<Label> _velmarPointsCurrentText;
    Ref<Label> _velmarRankValue;
    Ref<Animator> _animator;
};
