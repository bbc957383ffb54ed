#pragma once

#include "engine/scene/component.h"

class Animator;
class Image;
class Label;
class Sprite;

// The box of one pickup message: an icon, a name and an amount. All but the amount may be left out.
class GameplatLootDisplay : public Component {
public:
    static void Describe(TypeInfo<GameplatLootDisplay>& type);

    // A count of 0 is not shown.
    void SetLoot(Color color, const std::string& lootKey, float count, Ref<Sprite> sprite);
    void PlayValueChange();

private:
    Ref<Label> _lootName;
    Ref<Label> _lootCount;
    Ref<Image> _icon;
    Ref<Animator> anim;
    Ref<Animator> valueAnim;
};

// A pickup message while it is on screen. Further pickups of its kind add to it.
struct TextInstance {
    void UpdateText() const { LootDisplay->SetLoot(Color, Key, Value, Icon); }
    void AddValue(float value) {
        Value += value;
        UpdateText();
    }

    float Value = 0;
    std::string Key;  // Also the text code of its name.
    RoutineHandle LifetimeRoutine{};
    ::Color Color;
    Ref<Sprite> Icon;
    Ref<GameplatLootDisplay> LootDisplay;
};
