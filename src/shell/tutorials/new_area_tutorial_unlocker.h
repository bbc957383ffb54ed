#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class AreaUI;
struct AreaUnlockSave;

// An area whose opening is still to be shown on the world map.
struct AreaAnimation {
    std::shared_ptr<AreaUnlockSave> Save;
    Ref<AreaUI> UI;
    bool WillSkip = false;
};

// Keeps the world map's tiles locked or open as the save has it, with the badge of an area that is new, and plays
// the openings that the onboarding finds due.
class NewAreaTutorialUnlocker : public Component {
public:
    static void Describe(TypeInfo<NewAreaTutorialUnlocker>& type);

    // The first tile of the area, if there is one.
    Ref<AreaUI> GetArea(int area) const;
    // Records every area that progress has opened, and gives those, past the first, whose opening has not played.
    const std::vector<AreaAnimation>& GetAnimationsToPlay();
    Routine WaitAreaAnimations(std::vector<AreaAnimation> animations);

private:
    void OnEnable() override;

    std::vector<Ref<AreaUI>> _areas;
    std::vector<AreaAnimation> _cachedAnimationsToPlay;
};
