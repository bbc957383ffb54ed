#pragma once

#include "engine/scene/component.h"

class Animator;
class Image;

// A character's picture in a menu, which turns to a silhouette while the character is locked.
class CharacterCard : public Component {
public:
    static void Describe(TypeInfo<CharacterCard>& type);

    Ref<Image> Character() const { return _character; }
    Ref<Image> Portrait() const { return spriteRenderer; }
    Ref<Animator> GetAnimator() const { return animator; }

    void TurnBlack();
    void TurnWhite();

private:
    Ref<Image> spriteRenderer;
    Ref<Image> _character;
    Ref<Animator> animator;
};
