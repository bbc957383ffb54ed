/*
 * Stores the new GUID before any event fires, so listeners to the emptiness flag already read the
 * new value.
 */
#include "events/states/guid_state.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(GuidState) {
    FIELD(_value);
    FIELD(_isEmpty);
}

void GuidState::Setter(Guid value) {
    if (_value.Is(value)) return;
    _value.SetGuid(value);
    const Listener<Guid> change = _onChange.AsListener();
    _isEmpty.Setter(value.IsEmpty());
    change->Trigger(value);
}
