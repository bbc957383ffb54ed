#pragma once

#include "engine/scene/component.h"

class EndgameScreenManager;

// The root of the template end/run_end, which the gameplay scene makes when the run is over. It plays the music of
// victory or defeat, and records a won patrol.
class EndGameSceneManager : public Component {
public:
    static void Describe(TypeInfo<EndGameSceneManager>& type);

    // How the last run ended. Set it before the template is made.
    static bool PlayerWon();
    static void SetPlayerWon(bool won);

private:
    void OnCreate() override;

    Ref<EndgameScreenManager> _endgame;
};
