/*
 * Registers the icon, the amount label and their two animators as reflected fields of one
 * component.
 */
#include "run/loot/display/loot_item_controller.h"

#include "engine/animation/animator.h"
#include "engine/reflection/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

REGISTER_TYPE(LootItemController) {
    FIELD(_lootIcon);
    FIELD(_lootAmount);
    FIELD(_iconAnimator);
    FIELD(_textAnimator);
}
