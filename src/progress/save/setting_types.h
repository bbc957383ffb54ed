#pragma once

#include "engine/core/named_enum.h"
#include "engine/core/statics.h"

// Whether the on-screen stick appears under the thumb or stays in its corner.
NAMED_ENUM(EJoystickType, Dynamic, Static);

// About 60 frames a second, about 30, or as many as the platform gives.
NAMED_ENUM(EFPSLimitType, Full, Half, NoLimit);
