/*
 * Registers the fields of the row and column components and passes them, with the owner as
 * container, to the packing functions in Algorithm.
 */
#include "utils/engine/layout/base_organizer.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(HorizontalOrganizer) {
    FIELD(_align);
    FIELD(_spacing);
    FIELD(_countInactive);
    FIELD(_ignoreds);
}

REGISTER_TYPE(VerticalOrganizer) {
    FIELD(_spacing);
    FIELD(_align);
    FIELD(_countInactive);
    FIELD(_ignoreds);
}

void HorizontalOrganizer::UpdateOrganization() {
    Qev::Utils::Engine::Algorithm::HorizontalOrganizer(Owner(), _spacing, _align, _countInactive, _ignoreds);
}

void VerticalOrganizer::UpdateOrganization() {
    // LayOut multiplies by the world scale again: with a local y scale of 2 under an unscaled
    // parent, 0.1 becomes 0.2 here and a gap of 0.4 there.
    const float spacing = _spacing * Owner().LocalScale().y;
    Qev::Utils::Engine::Algorithm::VerticalOrganizer(Owner(), spacing, _align, _countInactive, _ignoreds);
}
