#pragma once

#include <optional>
#include <string>

#include "events/event_slot.h"
#include "events/states/bool_state.h"
#include "utils/collections/attached_component.h"
#include "utils/localization/rosetta_stone.h"

class Label;

class ILocalizable {
public:
    virtual ~ILocalizable() = default;
    virtual void Relocalize() = 0;
};

// What all localizers share. One keeps the Label on its own object showing the text of a code, in whatever culture is
// current. While it is disabled it only notes that it is out of date, and catches up when enabled.
class LabelLocalizer : public AttachedComponent<Label>, public ILocalizable {
public:
    // A code, or an expression such as "level_number&<3>". The empty code shows the empty text.
    virtual const std::string& TextCode() const = 0;
    void Relocalize() override;
    // With the text, each time a new one is put on the label.
    IEventRegister<std::string>& OnTextChanged() { return _textChangedEvent; }

protected:
    // Starts following the current culture.
    void Subscribe();
    // Puts the text on the label, which must exist, and announces it.
    void Show(const std::string& text);

    void OnEnable() override { _isActive.SetValue(true); }
    void OnDisable() override { _isActive.SetValue(false); }
    void OnDestroy() override;

private:
    virtual void OnInterpreted(const std::string& text) = 0;
    Listener<InterpreterPtr> CultureListener();
    void OnInterpreterChange(const InterpreterPtr& interpreter);
    void CheckDirty();

    EventSlot<std::string> _textChangedEvent;
    InterpreterPtr _interpreter;
    BoolState _isActive;
    bool _isDirty = false;
};
