/*
 * Swaps the sprite of a button's image by readiness. An object without a ReadyLook or an Image is
 * left alone, so callers needn't check.
 */
#include "shell/ui/ready_look.h"

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/ui/image.h"

REGISTER_TYPE(ReadyLook) {
    FIELD(_ready);
    FIELD(_notReady);
}

void ReadyLook::Show(SceneObject& button, bool ready) {
    const Ref<ReadyLook> look = button.GetComponent<ReadyLook>();
    const Ref<Image> image = button.GetComponent<Image>();
    if (look && image) image->SetSprite(ready ? look->_ready : look->_notReady);
}
