#pragma once

// Starts runs as the menu would, without going through it, locked or not. A save must be loaded.
namespace RunStarter {
// By its position in the collection of stages.
void Stage(int index);
// One of today's offers.
void Patrol(int offer);
// That area's dungeon at the base difficulty. No keys are paid.
void QuorinDungeon(int area);
}  // namespace RunStarter
