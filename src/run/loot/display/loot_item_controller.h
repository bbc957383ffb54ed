#pragma once

#include "engine/scene/component.h"

class Animator;
class Image;
class Label;

// Names the parts of a plain icon with an amount, for whoever fills them in.
class LootItemController : public Component {
public:
    static void Describe(TypeInfo<LootItemController>& type);

    Ref<Image> LootIcon() const { return _lootIcon; }
    Ref<Label> LootAmount() const { return _lootAmount; }
    Ref<Animator> IconAnimator() const { return _iconAnimator; }
    Ref<Animator> TextAnimator() const { return _textAnimator; }
    void SetLootIcon(Ref<Image> value) { _lootIcon = value; }
    void SetLootAmount(Ref<Label> value) { _lootAmount = value; }

private:
    Ref<Image> _lootIcon;
    Ref<Label> _lootAmount;
    Ref<Animator> _iconAnimator;
    Ref<Animator> _textAnimator;
};
