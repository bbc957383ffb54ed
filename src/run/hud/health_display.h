#pragma once

#include <vector>

#include "engine/scene/component.h"

class CharacterDataController;
class Graphic;
class Image;
class Label;
class Slider;
class Sprite;

// The portrait and the health of the player, in the corner of the HUD.
class HealthDisplay : public Component {
public:
    static void Describe(TypeInfo<HealthDisplay>& type);

    void SetPlayer(Ref<CharacterDataController> player);

private:
    void LateUpdate() override;

    Ref<Image> _portrait;
    std::vector<Ref<Sprite>> _avatars;  // By ECharacter.
    Ref<Slider> _bar;
    Ref<Graphic> _fill;
    Ref<Label> _healthText;
    Color _healthyColor;
    Color _lowColor;

    Ref<CharacterDataController> _player;
    Vec2Int _shown{-1, -1};  // Current and maximum.
};
