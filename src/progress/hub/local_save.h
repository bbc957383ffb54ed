#pragma once

// For scenes and tools that start without signing in: unless a save is loaded, loads the profile's file or else begins
// a new game.
void EnsureLocalSave();
