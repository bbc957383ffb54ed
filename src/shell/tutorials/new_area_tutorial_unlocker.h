#pragma once

#include <vector>

#include "engine/scene/component.h"

class AreaUI;

// Keeps the world map's tiles locked or open as the save has it, with the badge of an area that is new.
class NewAreaTutorialUnlocker : public Component {
public:
    static void Describe(TypeInfo<NewAreaTutorialUnlocker>& type);

    // The first tile of the area, if there is one.
    Ref<AreaUI> GetArea(int area) const;

private:
    void OnEnable() override;

    std::vector<Ref<AreaUI>> _areas;
};
