/*
 * Brings the map's tiles in line with the save and plays the openings still due. OnEnable sets the
 * resting look of every tile and then asks for a check of the tutorials. GetAnimationsToPlay
 * collects the due openings, and WaitAreaAnimations plays such a list one after another.
 */
#include "shell/tutorials/new_area_tutorial_unlocker.h"

#include "engine/reflection/describe.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/area_unlock_save_list.h"
#include "progress/save/player_save.h"
#include "shell/areas/area_ui.h"
#include "shell/tutorials/new_tutorial_unlock_manager.h"

REGISTER_TYPE(NewAreaTutorialUnlocker) { FIELD(_areas); }

namespace {
AreaUnlockSaveList& Areas() { return GlobalStatsManager::GetPlayerSave().GetAreaUnlockSaveList(); }
}  // namespace

void NewAreaTutorialUnlocker::OnEnable() {
    for (const Ref<AreaUI>& tile : _areas) {
        const int area = tile->Area();
        // Area 0 counts as open whatever the progress says.
        if (area == 0 || GlobalStatsManager::IsAreaUnlocked(area)) {
            tile->ShowAsUnlocked();
            if (Areas().CanShowNotificationFor(static_cast<EArea>(area))) {
                tile->ShowNotification(false);
            } else {
                tile->HideNotification(false);
            }
        } else {
            tile->ShowAsLocked();
            tile->HideNotification(false);
        }
    }
    NewTutorialUnlockManager::ForceCheckForTutorials();
}

Ref<AreaUI> NewAreaTutorialUnlocker::GetArea(int area) const {
    for (const Ref<AreaUI>& tile : _areas) {
        if (tile->Area() == area) return tile;
    }
    return {};
}

const std::vector<AreaAnimation>& NewAreaTutorialUnlocker::GetAnimationsToPlay() {
    _cachedAnimationsToPlay.clear();
    // Recording comes first, so that an area opened since the last call can be found in the loop
    // below.
    for (int area = 0; area < std::ssize(GlobalStatsManager::AllAreas()); ++area) {
        if (GlobalStatsManager::IsAreaUnlocked(area)) Areas().UnlockArea(static_cast<EArea>(area));
    }
    for (const auto& entry : Areas().Areas.value_or(std::vector<std::shared_ptr<AreaUnlockSave>>{})) {
        if (!entry || entry->Area == EArea::planet) continue;
        const Ref<AreaUI> tile = GetArea(static_cast<int>(entry->Area));
        if (!tile || entry->HasUnlockAnimationPlayed) continue;
        _cachedAnimationsToPlay.push_back({entry, tile, entry->WillSkip()});
    }
    return _cachedAnimationsToPlay;
}

// Takes its own copy of the list, because it runs over many frames and GetAnimationsToPlay empties
// the cached one on each call.
Routine NewAreaTutorialUnlocker::WaitAreaAnimations(std::vector<AreaAnimation> animations) {
    for (const AreaAnimation& animation : animations) {
        if (!animation.UI) continue;
        if (animation.WillSkip) {
            animation.UI->ShowAsUnlocked();
            animation.UI->ShowNotification(false);
            continue;
        }
        co_await animation.UI->PlayUnlockAnimation();
        // Recorded only once the opening has run to its end, so one that is broken off is not
        // marked as shown.
        Areas().PlayUnlockAnimationFor(animation.Save->Area);
        animation.UI->ShowNotification(true);
        co_await Seconds(0.5f);
    }
}
