#include "run/portal/enemies_left_display.h"

#include "engine/core/message_router.h"
#include "engine/reflection/describe.h"
#include "engine/ui/label.h"
#include "run/level/level_manager.h"
#include "run/loading/global_configuration.h"
#include "run/messages.h"

REGISTER_TYPE(EnemiesLeftDisplay) { FIELD(_tmpro); }

void EnemiesLeftDisplay::OnCreate() {
    // It counts all the same, but only a developer's build shows it: the text is not translated.
    _tmpro->SetEnabled(GlobalConfiguration::ShowDebugInfo());
    AddHandler(Bind(this, [this](const MessageTypes::FinishedSpawningEnemies& message) {
        _currentEnemies = _totalEnemies = static_cast<int>(message.enemies.size());
        ShowText();
    }));
}

void EnemiesLeftDisplay::OnStart() {
    LevelManager::Instance()->EnemyDefeated.AddListener(Bind(this, [this](Ref<SceneObject> enemy) {
        if (!enemy) return;  // A section that never had one.
        --_currentEnemies;
        ShowText();
    }));
}

void EnemiesLeftDisplay::ShowText() {
    _tmpro->SetText(fmt::format("Enemies Left:{}/{}", _currentEnemies, _totalEnemies));
}
