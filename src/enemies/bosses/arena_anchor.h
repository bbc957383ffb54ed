#pragma once

#include "engine/scene/component.h"

// A child of a boss that stays behind when the fight starts, as the boss's sibling. It marks the arena's centre and
// holds the summoned enemies, so that a section need only put the boss in the middle of its room.
class ArenaAnchor : public Component {
public:
    static void Describe(TypeInfo<ArenaAnchor>& type);

private:
    void OnStart() override;
};
