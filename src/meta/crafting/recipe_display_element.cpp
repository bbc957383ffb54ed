/*
 * Shows one recipe row from values its caller has already worked out: an icon, the owned and
 * needed amounts as text, and a colour for the owned amount alone.
 */
#include "meta/crafting/recipe_display_element.h"

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

REGISTER_TYPE(RecipeDisplayElement) {
    FIELD(_icon);
    FIELD(_ownedAmount);
    FIELD(_neededAmount);
}

void RecipeDisplayElement::UpdateValues(Ref<Sprite> icon, const std::string& owned, const std::string& needed,
                                        Color ownedColor) {
    _icon->SetSprite(icon);
    _ownedAmount->SetText(owned);
    _ownedAmount->SetColor(ownedColor);
    _neededAmount->SetText(needed);
}
