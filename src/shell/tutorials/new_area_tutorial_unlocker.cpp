#include "shell/tutorials/new_area_tutorial_unlocker.h"

#include "engine/reflection/describe.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/area_unlock_save_list.h"
#include "progress/save/player_save.h"
#include "shell/areas/area_ui.h"

REGISTER_TYPE(NewAreaTutorialUnlocker) { FIELD(_areas); }

void NewAreaTutorialUnlocker::OnEnable() {
    const AreaUnlockSaveList& areas = GlobalStatsManager::GetPlayerSave().GetAreaUnlockSaveList();
    for (const Ref<AreaUI>& tile : _areas) {
        const int area = tile->Area();
        if (area == 0 || GlobalStatsManager::IsAreaUnlocked(area)) {
            tile->ShowAsUnlocked();
            if (areas.CanShowNotificationFor(static_cast<EArea>(area))) {
                tile->ShowNotification(false);
            } else {
                tile->HideNotification(false);
            }
        } else {
            tile->ShowAsLocked();
            tile->HideNotification(false);
        }
    }
    // The onboarding, once it is in the menu, is asked here to look for the areas whose unlock is still to be shown.
}

Ref<AreaUI> NewAreaTutorialUnlocker::GetArea(int area) const {
    for (const Ref<AreaUI>& tile : _areas) {
        if (tile->Area() == area) return tile;
    }
    return {};
}
