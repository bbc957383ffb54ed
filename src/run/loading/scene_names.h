#pragma once

#include "engine/core/named_enum.h"

// The scenes that code goes to. Each member is the name of a file in assets/scenes/.
NAMED_ENUM(SceneNames, MainMenu, Gameplay, Intro, Credits, Ending, Epilogue_1, Epilogue_2, LoadingScene,
           CloudServicesSetup, KvxLauncher, PostCredits);
