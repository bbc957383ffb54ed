/*
 * Hides its object on a tap and remembers that in a static, so a later instance hides itself as
 * soon as it starts.
 */
#include "shell/ui/alpha_screen_manager.h"

#include "engine/core/statics.h"
#include "engine/reflection/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"

namespace {
// Kept outside the component, so the flag outlives the object that set it.
struct Notice {
    bool screenDisplayed = false;
};
}  // namespace

REGISTER_TYPE(AlphaScreenManager) { FIELD(_touchToContinueButton); }

void AlphaScreenManager::OnStart() {
    if (Static<Notice>().screenDisplayed) Owner().SetActive(false);
    _touchToContinueButton->OnClick().AddListener(Bind(this, &AlphaScreenManager::Dismiss));
}

void AlphaScreenManager::Dismiss() {
    Owner().SetActive(false);
    Static<Notice>().screenDisplayed = true;
}
