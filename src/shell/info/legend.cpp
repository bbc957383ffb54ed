#include "shell/info/legend.h"

#include "engine/input/input.h"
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

void Legend::OnDisable() { HideHovered(); }

void Legend::Explain() {
    _isHovered = false;
    if (Show()) StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
}

// A finger that lands on the mark enters it too, but it presses: only the mouse is taken to rest there.
void Legend::OnPointerEnter(const PointerEvent& event) {
    if (event.pointerId != Pointer::MouseId || Input::Mouse().held) return;
    _isHovered = Show();
}

// The tooltip's catcher lies over the whole screen while it shows, so it is the mouse's place that says it has left.
void Legend::Update() {
    if (_isHovered && !RectTransform::Of(Owner())->WorldRect().Contains(Input::MousePosition())) HideHovered();
}

bool Legend::Show() {
    // Unless given one, the mark uses the tooltip of the nearest screen around it that has one.
    for (auto around = Owner().Parent(); !_tooltip && around; around = around->Parent())
        _tooltip = around->GetComponentInChildren<IngredientTooltip>(Search::IncludeInactive);
    if (!_tooltip) return false;
    _tooltip->Show(_title, _text, RectTransform::Of(Owner()), false);
    return true;
}

void Legend::HideHovered() {
    if (!std::exchange(_isHovered, false) || !_tooltip) return;
    if (_tooltip->Owner().IsActive()) _tooltip->Hide();
}
