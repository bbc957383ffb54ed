#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

// The properties that a track's name, such as "Body/Head:scale" or "Glow:SpriteRenderer.color.a", stands for: one for
// each channel. Throws a JsonError when the name means nothing.
std::vector<AnimatedProperty> ParseTrackName(const std::string& name);
