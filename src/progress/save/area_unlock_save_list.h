#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "progress/stages/stage_types.h"

template <class T>
class TypeInfo;

// Records that an area has been opened, and what the player has seen of it since.
struct AreaUnlockSave {
    static void Describe(TypeInfo<AreaUnlockSave>& type);

    void SetArea(EArea area) { Area = area; }
    void PlayAnimation() { HasUnlockAnimationPlayed = true; }
    void PlayFirstArea() { HasPlayedFirstArea = true; }
    // Whether the running menu is to skip the unlock animation. Not saved.
    bool WillSkip() const { return _willSkip; }
    void SetWillSkip(bool willSkip) { _willSkip = willSkip; }

    EArea Area = EArea::planet;
    bool HasUnlockAnimationPlayed = false;
    bool HasPlayedFirstArea = false;

private:
    bool _willSkip = false;
};

// The areas whose opening has been recorded. For any other area, questions answer false and commands do nothing.
struct AreaUnlockSaveList {
    static constexpr int LEVELS_PER_AREA = 11;

    static void Describe(TypeInfo<AreaUnlockSaveList>& type);

    // Between an area and positions in the stage collection.
    static int GetAreaIndexOfLevel(int level) { return level / LEVELS_PER_AREA; }
    static int GetLevelIndexForArea(int area) { return area * LEVELS_PER_AREA; }

    std::shared_ptr<AreaUnlockSave> GetAreaUnlockFor(EArea area) const;
    bool IsUnlocked(EArea area) const;
    void UnlockArea(EArea area);
    bool CanPlayUnlockAnimationFor(EArea area) const;
    void PlayUnlockAnimationFor(EArea area);
    bool CanShowNotificationFor(EArea area) const;
    void PlayFirstArea(EArea area);

    std::optional<std::vector<std::shared_ptr<AreaUnlockSave>>> Areas;
};
