#pragma once

#include <optional>

// Starts runs as the menu would, without going through it, locked or not. A save must be loaded.
namespace RunStarter {
// By its position in the collection of stages; with a section, that section alone, as a stage of one room.
void Stage(int index, std::optional<int> section = {});
// One of today's offers.
void Patrol(int offer);
// That area's dungeon at the base difficulty. No keys are paid.
void QuorinDungeon(int area);
}  // namespace RunStarter
