#include "combat/damage/element_icon.h"

#include "combat/damage/elements_table.h"
#include "engine/reflection/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progress/hub/collections_cache.h"
#include "utils/localization/labels/text_mesh_localizer.h"

REGISTER_TYPE(ElementIcon) {
    FIELD(_icon);
    FIELD(_name);
    METHOD(SetElement);
}

void ElementIcon::SetElement(EElement element) {
    _icon->SetSprite(ConfigurationsCache::GetElementsInfo()->ElementSprites().at(static_cast<size_t>(element)));
    if (!_name) return;
    // The code is cleared too, or the next change of culture would bring the last name back.
    const bool hasName = element != EElement::none;
    _name->GetComponent<TextMeshLocalizer>()->SetTextCode(hasName ? std::string(EnumName(element)) : "");
    if (!hasName) _name->SetText("");
}
