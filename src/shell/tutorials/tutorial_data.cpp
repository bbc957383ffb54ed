/*
 * Registers by name the fields of the tutorial asset, its pairs and their keycaps, giving the
 * private list the name "Tutorials".
 */
#include "shell/tutorials/tutorial_data.h"

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(TutorialKeycap) {
    FIELD(Key);
    FIELD(At);
    FIELD(Size);
}

REGISTER_TYPE(TutorialDataPair) {
    FIELD(Key);
    FIELD(Layout);
    FIELD(Sprite);
    FIELD(Localization);
    FIELD(Condition);
    FIELD(Screens);
    FIELD(Keys);
}

REGISTER_TYPE(TutorialData) { FIELD_AS("Tutorials", _tutorials); }
