#include "progress/services/save_on_quit.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/reflection/describe.h"
#include "engine/system/files.h"
#include "platform/cloud/cloud_save.h"
#include "progress/hub/global_stats_manager.h"

REGISTER_TYPE(SaveOnQuit) {}

void SaveOnQuit::OnCreate() {
    Owner().KeepAcrossLoads();
    Application::AddQuitCheck(Bind(this, &SaveOnQuit::MayQuit));
}

void SaveOnQuit::OnDestroy() { Application::RemoveQuitCheck(Bind(this, &SaveOnQuit::MayQuit)); }

bool SaveOnQuit::MayQuit() {
    if (_isQuitting) return true;
    if (!_delayedQuit.IsRunning()) _delayedQuit = StartRoutine(DelayedQuit());
    return false;
}

Routine SaveOnQuit::DelayedQuit() {
    // Whatever becomes of the save, the player must be able to leave.
    Guarded(Id(), &GlobalStatsManager::SaveGame);
    // The file is on disk, or its failure told, before the game may end.
    Files::FinishWrites();
    co_await NextFrame();
    if (const auto cloud = CloudSave::Instance()) co_await cloud->FinishWrites();
    _isQuitting = true;
    Application::RequestQuit();
}
