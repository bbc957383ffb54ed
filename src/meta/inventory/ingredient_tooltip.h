#pragma once

#include "engine/scene/component.h"

class Animator;
class Button;
class RectTransform;
class TextMeshLocalizer;

// Names and describes the item of a tapped loot icon, until the next tap (the template loot/tooltip).
class IngredientTooltip : public Component {
public:
    static void Describe(TypeInfo<IngredientTooltip>& type);

    void Show(const std::string& nameTag, const std::string& descriptionTag, Ref<RectTransform> targetPosition,
              bool hideDescription);
    void SetPosition();
    void Hide();

private:
    void OnStart() override;

    Ref<Button> _backButton;
    Ref<TextMeshLocalizer> _ingredientName;
    Ref<TextMeshLocalizer> _ingredientDescription;
    Ref<RectTransform> _tooltipRoot;
    Ref<Animator> _animator;
    // The bounds of the root's place, as shares of the screen.
    Vec2 _minPos{0, 0};
    Vec2 _maxPos{1, 1};

    Ref<RectTransform> _targetPosition;
};
