/*
 * Fills one pickup box with a name, an amount and an icon, and plays its animations, skipping the
 * optional parts that are not wired.
 */
#include "run/loot/display/gameplat_loot_display.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "utils/localization/labels/text_mesh_localizer.h"

REGISTER_TYPE(GameplatLootDisplay) {
    FIELD(_lootName);
    FIELD(_lootCount);
    FIELD(_icon);
    FIELD(anim);
    FIELD(valueAnim);
}

void GameplatLootDisplay::SetLoot(Color color, const std::string& lootKey, float count, Ref<Sprite> sprite) {
    if (anim) anim->Play("Show");
    // A negative count is blanked like 0, and writing the empty text also wipes the amount left by
    // the box's previous message.
    _lootCount->SetText(count > 0 ? Format("+ {0}", count) : "");
    if (_icon && sprite) _icon->SetSprite(sprite);
    if (!_lootName) return;
    RichTextExtentions::SetLocalizedText(_lootName, lootKey);
    _lootName->SetColor(color);
}

void GameplatLootDisplay::PlayValueChange() {
    if (valueAnim) valueAnim->Play("ValueChange");
}
