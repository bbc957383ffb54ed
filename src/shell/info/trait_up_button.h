#pragma once

#include "engine/ui/controls/button.h"
#include "events/event_slot.h"

// A button that also tells of every click, usable or not, so that a greyed-out button can still explain itself.
class TraitUpButton : public Button {
public:
    static void Describe(TypeInfo<TraitUpButton>& type);

    IEventRegister<>& OnClickAnyway() { return _onClick; }
    void OnPointerClick(const PointerEvent& event) override;

private:
    EventSlot<> _onClick;
};
