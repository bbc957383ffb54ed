#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Image;
class Label;
class Sprite;

// An older row of a recipe, kept for the templates that have one.
class RecipeDisplayElement : public Component {
public:
    static void Describe(TypeInfo<RecipeDisplayElement>& type);

    void UpdateValues(Ref<Sprite> icon, const std::string& owned, const std::string& needed, Color ownedColor);

private:
    Ref<Image> _icon;
    Ref<Label> _ownedAmount;
    Ref<Label> _neededAmount;
};
