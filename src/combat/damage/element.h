#pragma once

#include "engine/core/named_enum.h"

// The element of a weapon, a hit or an enemy. `none` is a full member, with its own relations and its own icon.
NAMED_ENUM(EElement, Air, Earth, Fire, Ice, Metal, Plant, Rock, Water, none);

constexpr int ELEMENT_COUNT = static_cast<int>(EElement::none) + 1;
