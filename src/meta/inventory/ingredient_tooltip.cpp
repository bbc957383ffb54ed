#include "meta/inventory/ingredient_tooltip.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/graphics/screen.h"
#include "engine/reflection/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "progress/audio/sound.h"
#include "utils/localization/labels/text_mesh_localizer.h"

namespace {

// How far the tail reaches out of the panel, and how near the panel's corners it may come, in canvas units.
constexpr float TailReach = 13;
constexpr float TailInset = 30;

}  // namespace

REGISTER_TYPE(IngredientTooltip) {
    FIELD(_backButton);
    FIELD(_ingredientName);
    FIELD(_ingredientDescription);
    FIELD(_tooltipRoot);
    FIELD(_tail);
    FIELD(_animator);
    FIELD(_minPos);
    FIELD(_maxPos);
}

void IngredientTooltip::OnStart() {
    _backButton->OnClick().AddListener(Bind(this, &IngredientTooltip::Hide));
    _animator->SetSpeed(2);
}

void IngredientTooltip::Show(const std::string& nameTag, const std::string& descriptionTag, Ref<RectTransform> targetPosition,
                             bool hideDescription) {
    _targetPosition = targetPosition;
    Owner().SetActive(true);
    _animator->Play("Show");
    _ingredientName->SetTextCode(nameTag);
    _ingredientDescription->SetTextCode(descriptionTag);
    // Keys are named alone, without the panel and its tail behind the name.
    if (const auto panel = _tooltipRoot->Owner().GetComponent<Image>()) panel->SetEnabled(!hideDescription);
    if (_tail) _tail->Owner().SetActive(!hideDescription);
    _ingredientDescription->Owner().SetActive(!hideDescription);
    SetPosition();
}

void IngredientTooltip::SetPosition() {
    const float unit = Canvas::ScreenScale();
    const Vec2 screen = Screen::Size();
    const Vec2 low = _minPos * screen;
    const Vec2 high = _maxPos * screen;
    const Rect target = _targetPosition->WorldRect();
    // The panel follows its text, which has only just been given.
    _tooltipRoot->RebuildLayout();
    const Vec2 size = _tooltipRoot->Size() * unit;
    const float reach = TailReach * unit;

    // Beside the item and never over it: above it where there is room, else below, else on the roomier side.
    const float roomAbove = high.y - (target.Max().y + reach);
    const float roomBelow = target.y - reach - low.y;
    const bool above = roomAbove >= size.y || (roomBelow < size.y && roomAbove >= roomBelow);
    float edge = above ? target.Max().y + reach : target.y - reach;
    edge = above ? std::max(low.y, std::min(edge, high.y - size.y)) : std::min(high.y, std::max(edge, low.y + size.y));

    // The panel keeps to the screen; its tail goes on pointing at the item.
    const float left = std::clamp(target.Center().x - size.x / 2, low.x, std::max(low.x, high.x - size.x));
    const float inset = std::min(TailInset * unit, size.x / 2);
    const float tailX = std::clamp(target.Center().x, left + inset, left + size.x - inset);
    const float share = size.x > 0 ? (tailX - left) / size.x : 0.5f;

    // The pivot is worked out on the screen; a rectangle laid out from the right counts it from there.
    const auto written = [&](const RectTransform& rect) { return rect.IsMirrored() ? 1 - share : share; };
    _tooltipRoot->SetPivot({written(*_tooltipRoot), above ? 0.f : 1.f});
    _tooltipRoot->Owner().SetPosition(Vec2{tailX, edge});
    if (_tail) {
        const Vec2 anchor{written(*_tail), above ? 0.f : 1.f};
        _tail->SetAnchors(anchor, anchor);
        _tail->SetPivot({0.5f, 0});
        _tail->SetAnchoredPosition({0, above ? -TailReach : TailReach});
        _tail->Owner().SetLocalScale(Vec3{1, above ? 1 : -1, 1});
    }
}

void IngredientTooltip::Hide() {
    StringSoundExtension::Play(Sound::Instance()->Close);
    Owner().SetActive(false);
}
