#pragma once

#include "engine/core/named_enum.h"

// The two sides of a conflict between this device's save and the cloud's.
NAMED_ENUM(SaveType, Local, Remote);
