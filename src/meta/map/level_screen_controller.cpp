/*
 * Switches the hub between the world map and the map of one area. SelectArea does the opening for
 * tile clicks, the Play button, a return from a run and a redraw of the current map; GoToWorldMap
 * takes it back. Both set the same state: the world map's objects, the area panel, the area maps
 * and _currentLevelSelection, so a change to one usually needs its counterpart in the other.
 * OnStart wires the tiles and then reopens the last map.
 */
#include "meta/map/level_screen_controller.h"

#include "engine/animation/tweens.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "meta/map/level_selection_manager.h"
#include "meta/patrols/patrols_screen.h"
#include "platform/sign_in/kvx_handler.h"
#include "progress/audio/sound.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/refreshables/refreshables_configuration.h"
#include "progress/refreshables/refreshables_service.h"
#include "progress/save/area_unlock_save_list.h"
#include "progress/save/player_save.h"
#include "progress/stages/area_data.h"
#include "run/end/end_game_scene_manager.h"
#include "shell/areas/area_ui.h"
#include "shell/tutorials/tutorial_controller.h"
#include "utils/localization/labels/text_mesh_localizer.h"

namespace {
constexpr float BumpTime = 0.15f;
constexpr float BumpScale = 1.025f;
constexpr const char* WorldMapName = "PlanetName";
}  // namespace

REGISTER_TYPE(LevelScreenController) {
    FIELD(_patrolsId);
    FIELD(_worldMap);
    FIELD(_worldMapObjs);
    FIELD(_areaMapPanel);
    FIELD(_areaMaps);
    FIELD(_areaBack);
    FIELD(_stageName);
    METHOD(GoToWorldMap);
    METHOD(SelectFurthestArea);
    METHOD(UpdateCurrentMap);
}

void LevelScreenController::OnStart() {
    // Made before anything registers with it: the tiles and the refresh callback share this
    // validator, so the one Void in OnDestroy covers them all.
    _validator = ConditionalEventsCollection();
    _stageName->SetTextCode(WorldMapName);
    _areaBack->OnClick().AddListener(Bind(this, &LevelScreenController::GoToWorldMap));
    for (const MapObjects& map : _areaMaps) {
        if (const Ref<AreaUI> tile = map.GetAreaUI())
            tile->OnClick().Register(Validated(_validator, Bind(this, &LevelScreenController::ClickArea)));
    }
    ReopenLastMap();
    RefreshablesService::Instance()->RegisterToRefresh(_validator, Bind(this, &LevelScreenController::OnRefresh));
}

void LevelScreenController::OnDestroy() { _validator.Void(); }

// A run comes back to the map that it was chosen from, except after the last stage of an area was won: the world map
// then stays up, where the next area can be seen to open.
void LevelScreenController::ReopenLastMap() {
    const int index = GlobalStatsManager::SelectedAreaIndex();
    // The index is tested before the selected area is asked for; outside the list there is no map
    // to come back to.
    if (index < 0 || index >= std::ssize(GlobalStatsManager::AllAreas())) return;
    const Ref<AreaData> area = GlobalStatsManager::SelectedArea();
    // The area's number becomes an index into _areaMaps, so a negative one must not reach
    // SelectArea.
    if (!area || static_cast<int>(area->Area()) < 0) return;

    // A patrol is tested before the stage, so its area map reopens even when a last stage is still
    // selected and won.
    if (GlobalStatsManager::SelectedPatrol()) return SelectArea(static_cast<int>(area->Area()), false, false);
    const Ref<StageData> stage = GlobalStatsManager::SelectedStage();
    if (!stage) return;
    if (area->IsFirstStage(stage))
        GlobalStatsManager::GetPlayerSave().GetAreaUnlockSaveList().PlayFirstArea(area->Area());
    // Comes after the first-stage step, so that an area with a single stage, both first and last,
    // still has PlayFirstArea called for it.
    if (area->IsLastStage(stage) && EndGameSceneManager::PlayerWon()) return;
    SelectArea(static_cast<int>(area->Area()), false, false);
}

void LevelScreenController::CloseAreaMaps() {
    for (const MapObjects& map : _areaMaps) map.SetState(false, false, false);
}

void LevelScreenController::SelectArea(int area, bool animate, bool animateSideways) {
    // Throws for an area without a map before anything has changed, so the map on show stays as it
    // is.
    const MapObjects& chosen = _areaMaps.at(area);
    CloseAreaMaps();
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    // LevelSelectionManager fills its buttons from the selected area, so the selection has to
    // change before the map is shown.
    GlobalStatsManager::SelectArea(area);
    for (const Ref<SceneObject>& object : _worldMapObjs) object->SetActive(false);
    _currentLevelSelection = chosen.LevelSelectionController();
    _areaMapPanel->SetActive(true);
    chosen.SetState(true, animate, animateSideways);
    KvxHandler::HideKvxMenu();
}

void LevelScreenController::UpdateCurrentMap(bool animate) {
    // Needs a selected area, as its index goes straight to the checked lookup in SelectArea.
    SelectArea(GlobalStatsManager::SelectedAreaIndex(), animate, false);
}

void LevelScreenController::GoToWorldMap() {
    _currentLevelSelection = {};
    StringSoundExtension::Play(Sound::Instance()->Close);
    _stageName->SetTextCode(WorldMapName);
    for (const Ref<SceneObject>& object : _worldMapObjs) object->SetActive(true);
    // A bump still running from an earlier return is stopped, or two tweens would write the same
    // scale. The new one starts at 1.025 and settles at 1 within 0.15 seconds.
    KillTweens(_worldMap);
    _worldMap->SetLocalScale(Vec3(BumpScale));
    TweenScale(_worldMap, 1, BumpTime);
    _areaMapPanel->SetActive(false);
    CloseAreaMaps();
    KvxHandler::ShowKvxMenu();
}

void LevelScreenController::ClickArea(Ref<AreaUI> areaUI) {
    if (areaUI->IsLocked()) return SelectBlockedArea(areaUI->Area());
    SelectArea(areaUI->Area(), true, false);
}

void LevelScreenController::SelectBlockedArea(int area) {
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    const ETutorialKey explanation = area == static_cast<int>(EArea::satellite) ? ETutorialKey::areaLocked4
                                     : area == static_cast<int>(EArea::star)    ? ETutorialKey::areaLocked3
                                                                                : ETutorialKey::areaLocked2;
    TutorialController::Instance().PlayTutorial(explanation, false, true);
}

void LevelScreenController::SelectFurthestArea() {
    // Walks down from the last area and stops above 0, so area 0 is the fallback and opens
    // whatever the state of its tile. With 1 and 2 unlocked and 3 locked, area 2 opens.
    for (int area = static_cast<int>(_areaMaps.size()) - 1; area > 0; --area) {
        const Ref<AreaUI> tile = _areaMaps[area].GetAreaUI();
        if (tile && !tile->IsLocked() && tile->Owner().IsActive()) return SelectArea(area, true, false);
    }
    SelectArea(0, true, false);
}

void LevelScreenController::OnRefresh(const Refreshable& refreshable) {
    // Badges matter only while an area map is up and the patrols screen is closed. The dungeons'
    // badge has no refresh of its own here and goes along with that of the patrols.
    if (refreshable.Id != _patrolsId || !_currentLevelSelection || PatrolsScreen::IsOpened()) return;
    _currentLevelSelection->UpdatePatrolsNotification();
    _currentLevelSelection->UpdateQuorinDungeonsNotification();
}
