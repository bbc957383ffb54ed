/*
 * Registers the card and tints its portrait black or white; the picture in _character is left
 * alone by both calls.
 */
#include "progress/characters/character_card.h"

#include "engine/animation/animator.h"
#include "engine/reflection/describe.h"
#include "engine/ui/image.h"

REGISTER_TYPE(CharacterCard) {
    FIELD(spriteRenderer);
    FIELD(_character);
    FIELD(animator);
    METHOD(TurnBlack);
    METHOD(TurnWhite);
}

void CharacterCard::TurnBlack() { spriteRenderer->SetColor(Color::Black); }

void CharacterCard::TurnWhite() { spriteRenderer->SetColor(Color::White); }
