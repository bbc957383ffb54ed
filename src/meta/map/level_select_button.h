#pragma once

#include "engine/scene/component.h"

class AllegianceGateNumber;
class Button;
class Image;
class Label;
class Sprite;
class StageData;

// One stage on an area's map: open, won, or locked, perhaps behind a gate of rank.
class LevelSelectButton : public Component {
public:
    static void Describe(TypeInfo<LevelSelectButton>& type);

    Ref<Button> GetButton() const { return _button; }
    // `index` counts from the selected area's first stage.
    void SetLevelData(Ref<StageData> stage, int index);

private:
    bool _showGate = true;
    Ref<Image> _sprite;
    Ref<Image> _centerSprite;
    Ref<Label> _levelNumber;  // May be absent.
    Ref<AllegianceGateNumber> _allegianceGate;
    Ref<SceneObject> _lock;
    Ref<Button> _button;
    Color _originalColor;  // Of the centre.
    Ref<Sprite> _normalSprite;
    Ref<Sprite> _completeSprite;  // Also that of a locked stage, in grey.
    Ref<SceneObject> _beacon;     // Marks a stage that is open and still to be won.
};

// A stage's number beside the power of its enemies, which is red unless the player is stronger.
class LevelSlotUI : public Component {
public:
    static void Describe(TypeInfo<LevelSlotUI>& type);

    void SetData(int levelNumber, int power, int playerPower);

private:
    Ref<Label> _levelNumber;
    Ref<Label> _levelPower;
};
