#pragma once

#include <vector>

#include "engine/scene/component.h"

class PregameScreenLoadoutManager;
class WeaponSheet;

// Holds a loadout grid and a choice of weapons for content to point at. It does nothing by itself.
class LoadoutScreenManager : public Component {
public:
    static void Describe(TypeInfo<LoadoutScreenManager>& type);

private:
    Ref<PregameScreenLoadoutManager> _pregameloadoutManager;
    std::vector<Ref<WeaponSheet>> _selectedLoadout;
};
