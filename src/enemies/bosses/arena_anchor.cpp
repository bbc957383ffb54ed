/*
 * Moves the owner up one level, from its parent to its grandparent.
 */
#include "enemies/bosses/arena_anchor.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(ArenaAnchor) {}

void ArenaAnchor::OnStart() { Owner().SetParent(Owner().Parent()->Parent()); }
