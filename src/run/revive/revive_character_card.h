#pragma once

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"

class Button;
class CanvasGroup;
class Image;
class Label;
class TextMeshLocalizer;

// One character on offer in the revive popup: portrait, name and level, or a silhouette while locked.
class ReviveCharacterCard : public Component {
public:
    static void Describe(TypeInfo<ReviveCharacterCard>& type);

    // Shows the character with this index and drops the card into its place.
    void InitializeCardInfo(int character);
    void UpdateLevelInfo();
    // A card that cannot be seen cannot be pressed.
    void SetAlpha(float alpha);
    void ResetTransformScale();
    void CharacterLockStatus(bool locked);

    int Character = 0;
    WiredEvent<int> OnCharacterCardSelected;

private:
    void OnDisable() override;
    void OnClick();

    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _portraitSprite;
    Ref<TextMeshLocalizer> _characterName;
    Ref<Image> _characterLocked;
    Ref<Button> _characterCardClicked;
    Ref<Label> _characterLevel;
    Ref<SceneObject> _friendshipElement;
};
