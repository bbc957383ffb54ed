/*
 * Keeps a label's text in step with the current culture by means of a dirty flag. A new culture or
 * code marks the text as out of date, and CheckDirty interprets it once the localizer is active
 * and has an interpreter. That interpreter arrives through the listener that Subscribe sets up, so
 * no text appears before Subscribe has run.
 */
#include "utils/localization/labels/label_localizer.h"

#include "engine/ui/label.h"
#include "utils/engine/lifetime.h"
#include "utils/localization/qev_localization_interpreter.h"

void LabelLocalizer::Relocalize() {
    _isDirty = true;
    if (_isActive) CheckDirty();
}

void LabelLocalizer::Subscribe() {
    Synchronize(RosettaStone::CurrentInterpreter(), CultureListener());
    RegisterOnTrue(_isActive, Bind(this, &LabelLocalizer::CheckDirty));
}

void LabelLocalizer::Show(const std::string& text) {
    Attached()->SetText(text);
    _textChangedEvent.Trigger(text);
}

// The listener would lapse by itself, but only be dropped at the next change of culture, which may never come.
void LabelLocalizer::OnDestroy() {
    if (_interpreter) RosettaStone::CurrentInterpreter().OnReferenceSet().Unregister(CultureListener());
}

Listener<InterpreterPtr> LabelLocalizer::CultureListener() {
    return QevEngineExtensions::UntilLifeTime(this, Bind(this, &LabelLocalizer::OnInterpreterChange));
}

void LabelLocalizer::OnInterpreterChange(const InterpreterPtr& interpreter) {
    _interpreter = interpreter;
    Relocalize();
}

void LabelLocalizer::CheckDirty() {
    if (!_isDirty || !_interpreter) return;
    const std::string text = _interpreter->Interpret(TextCode());
    // Cleared only after Interpret has returned, so the text stays due if that throws, but before
    // OnInterpreted, so a Relocalize made in there is not wiped out.
    _isDirty = false;
    OnInterpreted(text);
}
