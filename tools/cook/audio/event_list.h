#pragma once

#include <filesystem>
#include <vector>

#include "engine/audio/sound_event.h"

class CookContext;

// Tells the game which events were made of one source.
void WriteEventList(const CookContext& cook, const std::filesystem::path& source,
                    const std::vector<SoundEvent>& events);
