/*
 * Polls the configured key in every update and invokes the wired event on the press.
 */
#include "platform/developer/developer_key.h"

#include "engine/input/input.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(DeveloperKey) {
    FIELD(_key);
    FIELD(_onPressed);
}

void DeveloperKey::Update() {
    if (Input::GetKeyDown(_key)) _onPressed.Invoke();
}
