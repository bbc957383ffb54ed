#pragma once

#include "engine/scene/component.h"

class AreaUI;
class LevelSelectionManager;

// The root of one area's map.
class AreaMapController : public Component {
public:
    static void Describe(TypeInfo<AreaMapController>& type);

    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
};

// What the menu has of one area: its map and, where there are any, its tile and its stage buttons.
class MapObjects {
public:
    static void Describe(TypeInfo<MapObjects>& type);

    Ref<AreaUI> GetAreaUI() const { return _areaUI; }
    Ref<AreaMapController> AreaMap() const { return _areaMap; }
    Ref<LevelSelectionManager> LevelSelectionController() const { return _levelSelectionController; }

    // Shows or hides the map. An animated one swells into place, or slides in from the right.
    void SetState(bool state, bool animate, bool animateSideways) const;

private:
    Ref<AreaUI> _areaUI;
    Ref<AreaMapController> _areaMap;
    Ref<LevelSelectionManager> _levelSelectionController;
};
