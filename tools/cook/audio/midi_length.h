#pragma once

#include <string_view>

// The seconds from the start of a MIDI file to the end of its last beat, rests included. Throws for a damaged file,
// and for one whose tempo changes.
double MidiLength(std::string_view bytes);
