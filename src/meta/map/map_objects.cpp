/*
 * Shows or hides one area's map. On showing, the stage buttons are refreshed, the map is switched
 * on, running tweens are completed, and a new entry starts if one is asked for.
 */
#include "meta/map/map_objects.h"

#include "engine/animation/tweens.h"
#include "engine/reflection/describe.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "meta/map/level_selection_manager.h"
#include "shell/areas/area_ui.h"

namespace {
constexpr float EntryTime = 0.15f;
constexpr float EntryScale = 0.975f;
// How far to the right a map starts that slides in from the next area.
constexpr float SlideDistance = 160;
}  // namespace

REGISTER_TYPE(AreaMapController) {
    METHOD(Show);
    METHOD(Hide);
}

REGISTER_TYPE(MapObjects) {
    FIELD(_areaUI);
    FIELD(_areaMap);
    FIELD(_levelSelectionController);
}

void MapObjects::SetState(bool state, bool animate, bool animateSideways) const {
    if (state && _levelSelectionController) _levelSelectionController->EnableScreen();
    if (!state) return _areaMap->Hide();

    _areaMap->Show();
    SceneObject& map = _areaMap->Owner();
    // The scale tween runs on the object and the position tween on its rect, so both are
    // completed. An earlier entry could otherwise go on moving the map during this one, or leave
    // it off its place when nothing is animated.
    CompleteTweens(Ref<SceneObject>(map));
    const Ref<RectTransform> rect = RectTransform::Of(map);
    CompleteTweens(rect);
    if (!animate) return;
    if (animateSideways) {
        rect->SetAnchoredPosition({SlideDistance, 0});
        TweenAnchoredPosition(rect, {0, 0}, EntryTime);
    } else {
        map.SetLocalScale(Vec3(EntryScale));
        TweenScale(map, 1, EntryTime);
    }
}
