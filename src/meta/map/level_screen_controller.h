#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "events/conditional_events_collection.h"
#include "meta/map/map_objects.h"

class Button;
struct Refreshable;
class TextMeshLocalizer;

// The map on the hub. It shows either the world map, with a tile for each area, or the stages of one area, and comes
// back from a run on the map that the run was chosen from.
class LevelScreenController : public Component {
public:
    static void Describe(TypeInfo<LevelScreenController>& type);

    // Empty while the world map is up.
    Ref<LevelSelectionManager> CurrentLevelSelection() const { return _currentLevelSelection; }
    // By EArea.
    const std::vector<MapObjects>& AreaMaps() const { return _areaMaps; }

    void SelectArea(int area, bool animate, bool animateSideways);
    // Opens the selected area again, so that its buttons follow a change of difficulty.
    void UpdateCurrentMap(bool animate);
    void GoToWorldMap();
    void ClickArea(Ref<AreaUI> areaUI);
    void SelectBlockedArea(int area);
    // Opens the furthest area whose tile is unlocked: the hub's Play button.
    void SelectFurthestArea();

private:
    void OnStart() override;
    void OnDestroy() override;

    void ReopenLastMap();
    void CloseAreaMaps();
    void OnRefresh(const Refreshable& refreshable);

    std::string _patrolsId;
    Ref<SceneObject> _worldMap;
    std::vector<Ref<SceneObject>> _worldMapObjs;  // All that shows only with the world map.
    Ref<SceneObject> _areaMapPanel;
    std::vector<MapObjects> _areaMaps;
    Ref<Button> _areaBack;
    Ref<TextMeshLocalizer> _stageName;

    Ref<LevelSelectionManager> _currentLevelSelection;
    ConditionalEventsCollection _validator;
};
