#pragma once

#include "engine/core/named_enum.h"

// The screens of the main menu. `gundex` is the codex, `info` one weapon's page; `video` has no screen object.
NAMED_ENUM(EMenuScreen, main, gundex, craft, options, market, video, pregame, inventory, info, character, dailyquests,
           quorinInfo);
