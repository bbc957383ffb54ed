/*
 * Keeps one record for each opened area and reads its flags to decide on the unlock animation and
 * the notification. Having a record is what being unlocked means; no separate flag says so. The
 * list itself must exist, since Areas.value() throws without it.
 */
#include "progress/save/area_unlock_save_list.h"

#include "engine/reflection/describe.h"
#include "progress/helpers/list_search.h"

REGISTER_TYPE(AreaUnlockSave) {
    FIELD(Area);
    FIELD(HasUnlockAnimationPlayed);
    FIELD(HasPlayedFirstArea);
}

REGISTER_TYPE(AreaUnlockSaveList) { FIELD(Areas); }

std::shared_ptr<AreaUnlockSave> AreaUnlockSaveList::GetAreaUnlockFor(EArea area) const {
    return ListSearch::FirstWhere(Areas.value(), [&](const AreaUnlockSave& entry) { return entry.Area == area; });
}

bool AreaUnlockSaveList::IsUnlocked(EArea area) const { return GetAreaUnlockFor(area) != nullptr; }

// Unlocking an area again keeps its record and flags, so an animation already played is not
// offered a second time.
void AreaUnlockSaveList::UnlockArea(EArea area) {
    if (!IsUnlocked(area)) Areas->emplace_back(std::make_shared<AreaUnlockSave>())->SetArea(area);
}

bool AreaUnlockSaveList::CanPlayUnlockAnimationFor(EArea area) const {
    const auto entry = GetAreaUnlockFor(area);
    return entry && !entry->HasUnlockAnimationPlayed;
}

// Only marks the animation as played; showing it is up to the caller.
void AreaUnlockSaveList::PlayUnlockAnimationFor(EArea area) {
    if (const auto entry = GetAreaUnlockFor(area)) entry->PlayAnimation();
}

bool AreaUnlockSaveList::CanShowNotificationFor(EArea area) const {
    const auto entry = GetAreaUnlockFor(area);
    return entry && !entry->HasPlayedFirstArea;
}

void AreaUnlockSaveList::PlayFirstArea(EArea area) {
    if (const auto entry = GetAreaUnlockFor(area)) entry->PlayFirstArea();
}
