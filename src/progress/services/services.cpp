/*
 * Creates the shared screens before they are needed, the popup and blocker first.
 */
#include "progress/services/services.h"

#include "meta/market/reward_screen_manager.h"
#include "platform/developer/debug_info_manager.h"
#include "progress/services/blocker_service.h"
#include "progress/services/popup_manager.h"
#include "run/loading/global_loading_manager.h"
#include "shell/options/options_screen_manager.h"

void Services::InitializeEssentialServices() {
    // Instance() does the making; Warmup itself is empty. Instance() gives an empty reference
    // while the application is not playing, so call this once it is.
    PopupManager::Instance()->Warmup();
    BlockerService::Instance()->Warmup();
}

void Services::InitializeAllServices() {
    InitializeEssentialServices();
    RewardScreenManager::Instance()->Warmup();
    GlobalLoadingManager::Instance()->Warmup();
    DebugInfoManager::Instance()->Warmup();
    OptionsScreenManager::Instance()->Warmup();
}
