#include "meta/inventory/ingredient_tooltip.h"

#include <glm/common.hpp>

#include "engine/animation/animator.h"
#include "engine/graphics/screen.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "progress/audio/sound.h"
#include "utils/localization/labels/text_mesh_localizer.h"

REGISTER_TYPE(IngredientTooltip) {
    FIELD(_backButton);
    FIELD(_ingredientName);
    FIELD(_ingredientDescription);
    FIELD(_tooltipRoot);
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
    _ingredientDescription->Owner().SetActive(!hideDescription);
    SetPosition();
}

void IngredientTooltip::SetPosition() {
    const Vec2 screen = Screen::Size();
    const Vec2 target = _targetPosition->WorldRect().Center();
    _tooltipRoot->Owner().SetPosition(glm::clamp(target, _minPos * screen, _maxPos * screen));
}

void IngredientTooltip::Hide() {
    StringSoundExtension::Play(Sound::Instance()->Close);
    Owner().SetActive(false);
}
