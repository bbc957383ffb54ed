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
    // The panel, which is moved beside the item, and the tail below or above it that points at the item.
    Ref<RectTransform> _tooltipRoot;
    Ref<RectTransform> _tail;
    Ref<Animator> _animator;
    // The part of the screen that the panel stays within, as shares of it.
    Vec2 _minPos{0, 0};
    Vec2 _maxPos{1, 1};

    Ref<RectTransform> _targetPosition;
};
