#include "shell/info/legend.h"

#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "meta/inventory/ingredient_tooltip.h"
#include "progress/audio/sound.h"

REGISTER_TYPE(Legend) {
    FIELD(_tooltip);
    FIELD(_title);
    FIELD(_text);
}

void Legend::OnCreate() {
    if (const auto button = GetComponent<Button>()) button->OnClick().AddListener(Bind(this, &Legend::Explain));
}

void Legend::Explain() {
    // Unless given one, the mark uses the tooltip of the nearest screen around it that has one.
    for (auto around = Owner().Parent(); !_tooltip && around; around = around->Parent())
        _tooltip = around->GetComponentInChildren<IngredientTooltip>(Search::IncludeInactive);
    if (!_tooltip) return;
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    _tooltip->Show(_title, _text, RectTransform::Of(Owner()), false);
}
