// What a run takes for granted of its stages, sections, chests and ground.
#include "check/progress/demands.h"
#include "check/rule.h"
#include "check/text_rules.h"
#include "enemies/bosses/boss_ai.h"
#include "engine/assets/resources.h"
#include "engine/graphics/tilemap.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/rooms/room.h"
#include "meta/patrols/enemy_set.h"
#include "meta/patrols/patrol_data.h"
#include "progress/characters/character_sheet.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/stages/stage_data.h"
#include "run/ground/tile_profiles.h"
#include "run/interaction/interaction_behaviour.h"
#include "run/level/chest_controller.h"
#include "run/level/gameplay_scene_initializer.h"
#include "run/level/navigation_build_data.h"
#include "run/level/section_manager.h"
#include "run/level/spawn_points.h"
#include "run/loading/global_configuration.h"
#include "run/loot/loot_drop_behaviour.h"

namespace {

template <class T>
bool HasChildWith(const SceneObject& parent) {
    return std::ranges::any_of(parent.Children(), [](const auto& child) { return bool(child->template GetComponent<T>()); });
}

void DemandSections(const std::vector<Ref<SceneObject>>& sections, bool withBoss, const Asset& owner) {
    for (const Ref<SceneObject>& section : sections) {
        if (!Demand(section && HasChildWith<SectionManager>(*section), owner, "_sections",
                    "each needs a SectionManager on a child of its root")) {
            continue;
        }
        Demand(HasChildWith<BossAI>(*section) == withBoss, owner, "_sections",
               section->Name() + (withBoss ? " needs a boss as a child of its root, or no portal opens"
                                           : " has a boss, which only a boss stage may"));
    }
}

void DemandEndChest(Ref<SceneObject> chest, const Asset& owner) {
    Demand(chest && chest->GetComponent<ChestController>(), owner, "_endLevelChest", "needs a chest");
}

const CheckRule runs("sections of runs", [](const Content&) {
    NavigationBuildData game;
    game.SetData(GlobalStatsManager::AllAreas());
    for (const BuildAreaData& area : game.AreaDatas()) {
        for (const auto& [stage, sections] : area.Stages) {
            const bool isBoss = stage->GameMode() == EGameMode::boss;
            for (const BuildSectionData& section : sections) DemandSections({section.Reference}, isBoss, *stage);
            if (!isBoss) DemandEndChest(stage->EndLevelChest(), *stage);
        }
    }
    for (const auto& patrol : Resources::LoadAll<PatrolData>()) {
        DemandSections(StageData::CreateStageBag(*patrol), false, *patrol);
        DemandEndChest(patrol->EndLevelChest(), *patrol);
        Demand(!patrol->EnemySetOverrides().empty(), *patrol, "_enemySetOverrides", "needs a set");
    }
    for (const auto& dungeon : Resources::LoadAll<QuorinDungeonData>()) {
        for (const Tier& tier : dungeon->Tiers()) DemandSections(tier.Sections(), false, *dungeon);
        DemandEndChest(dungeon->EndLevelChest(), *dungeon);
    }
});

const CheckRule enemies("enemy sets", [](const Content& content) {
    content.ForEach<EnemySpawnPoint>([](const std::string& file, const EnemySpawnPoint& point) {
        if (!point.GetEnemySet()) Log::Error("{}: EnemySpawnPoint._enemySet: needs a set", file);
    });
    for (const auto& set : Resources::LoadAll<EnemySet>()) {
        for (const auto& sheet : set->EnemyList()) {
            Demand(sheet && sheet->Template() && sheet->Template()->GetComponent<LootDropBehaviour>(), *set,
                   "_enemyList", "each sheet needs a template with a LootDropBehaviour");
        }
    }
});

// What a run's camera shows round a point of a room, on the narrowest screen (4:3). The view may stray past the
// room by the camera's margin, so a point near the room's edge is nearer the view's middle than the room alone allows.
Rect ViewAt(Vec2 point, const Rect& room) {
    static const Ref<VirtualCamera> camera =
        Resources::LoadTemplate("run/combat_systems")->GetComponentInChildren<VirtualCamera>(Search::IncludeInactive);
    constexpr float Aspect = 4.f / 3;
    const Vec2 half{camera->LensSize() * Aspect, camera->LensSize()};
    const Vec2 centre = camera->ConfinedTo(point, room, Aspect);
    return Rect::FromCorners(centre - half, centre + half);
}

using SpawnPoints = std::vector<Ref<EnemySpawnPoint>>;

// Whether an enemy of the point would be awake when the player arrives at the start.
bool IsAwakeAtStart(const EnemySpawnPoint& point, Vec2 start) {
    if (!point.GetEnemySet()) return false;
    const float distance = Distance(start, point.Owner().Position2D()) - point.Radius();
    return std::ranges::any_of(point.GetEnemySet()->EnemyList(),
                               [&](const auto& sheet) { return sheet && distance < sheet->IdleState().AreaRadius; });
}

// An enemy near enough to the start to be awake when the player arrives must be in sight of it, so that no room
// opens with the player under fire from what it cannot see. Those further off wait until the player comes near. The
// first ones stand ahead of the player, towards the room's middle, and on its row or above: below it, on the side the
// player faces, the touch controls cover the screen.
void DemandAwakeInSight(const Room& room, const SpawnPoints& points, Vec2 start, const std::string& file) {
    const Rect view = ViewAt(start, room.Bounds());
    const float ahead = room.Bounds().Center().x - start.x;
    for (const auto& point : points) {
        if (!IsAwakeAtStart(*point, start)) continue;
        const Vec2 at = point->Owner().Position2D();
        const float reach = point->Radius();
        const Rect scatter = Rect::FromCorners(at - reach, at + reach);
        if (!view.Contains(scatter.Min()) || !view.Contains(scatter.Max())) {
            Log::Error("{}: Room.rows: {} is awake when the player arrives but out of sight on a 4:3 screen", file,
                       point->Owner().Name());
        }
        if (at.y < start.y - 0.5f || (std::abs(ahead) >= 1 && (at.x - start.x) * ahead <= 0)) {
            Log::Error("{}: Room.rows: {} is awake when the player arrives, and must stand ahead of the start, on its "
                       "row or above",
                       file, point->Owner().Name());
        }
    }
}

// Each spawn point scatters its enemies over its radius, so all of that stands on open ground; and none is so near
// the start that the player is hit before it has taken a step.
void DemandFairSpawns(const Room& room, const SpawnPoints& points, Vec2 start, const std::string& file) {
    constexpr float LeastFromStart = 6;
    constexpr int FewestPoints = 3, MostPoints = 5;
    if (!points.empty() && (std::ssize(points) < FewestPoints || std::ssize(points) > MostPoints)) {
        Log::Error("{}: Room.rows: has {} spawn points, and a fair room has {} to {}", file, points.size(), FewestPoints,
                   MostPoints);
    }
    for (const auto& point : points) {
        const Vec2 at = point->Owner().Position2D();
        if (Distance(at, start) < LeastFromStart - 0.01f) {
            Log::Error("{}: Room.rows: {} is {:.1f} cells from the start, and must be {} or more", file,
                       point->Owner().Name(), Distance(at, start), LeastFromStart);
        }
        bool open = room.IsOpen(at);
        for (int step = 0; step < 8 && open; ++step) open = room.IsOpen(at + Rotated(Vec2(point->Radius(), 0), step * 45.f));
        if (!open) {
            Log::Error("{}: Room.rows: {} does not have its radius ({}) of open ground", file, point->Owner().Name(),
                       point->Radius());
        }
    }
}

// Builds the room of a copy, as the rule for markers does, to see where its legend puts enemies and chests. Spawn
// points and chests count wherever they are in the section, beside the room or in it.
void CheckRoomOf(const Content::Tree& section) {
    const Ref<SceneObject> holder = SceneObject::Create(section.file);
    holder->SetActive(false);
    const Ref<SceneObject> copy = Instantiate(section.root, holder);
    const Ref<Room> room = copy->GetComponentInChildren<Room>(Search::IncludeInactive);
    room->Owner().SetName(section.file);
    room->Owner().SetParent({});

    if (room->Bounds().Size().x >= GameplaySceneInitializer::SectionSpacing) {
        Log::Error("{}: Room.rows: too wide, it would run into the next section", section.file);
    }
    const auto inSection = [&]<class T>(std::type_identity<T>) {
        std::vector<Ref<T>> found = room->Owner().GetComponentsInChildren<T>();
        std::ranges::copy(copy->GetComponentsInChildren<T>(Search::IncludeInactive), std::back_inserter(found));
        return found;
    };
    const SpawnPoints spawns = inSection(std::type_identity<EnemySpawnPoint>());
    const Ref<SectionManager> manager = copy->GetComponentInChildren<SectionManager>(Search::IncludeInactive);
    const Vec2 start = ToVec2(manager->PlayerStartPosition());
    // The portal is wider than a cell: it stands clear of walls and props, not pressed into a gap.
    const Vec2 portal = ToVec2(manager->PortalSpawnPosition());
    const auto portalIsClear = [&] {
        return std::ranges::all_of(std::initializer_list<Vec2>{{0, 0}, {-0.75f, 0}, {0.75f, 0}, {0, -0.35f}, {0, 0.45f}},
                                   [&](Vec2 offset) { return room->IsOpen(portal + offset); });
    };
    if (!portalIsClear()) Log::Error("{}: Room.rows: the portal's place (X) needs open ground a cell to each side", section.file);
    const auto demandWay = [&](const auto& points) {
        for (const auto& point : points) {
            if (room->CanWalk(start, point->Owner().Position2D())) continue;
            Log::Error("{}: Room.rows: there is no way from the start to {}", section.file, point->Owner().Name());
        }
    };
    demandWay(spawns);
    demandWay(inSection(std::type_identity<ChestSpawnPoint>()));
    DemandAwakeInSight(*room, spawns, start, section.file);
    const auto isBoss = [](const auto& point) {
        return point->GetEnemySet() && std::ranges::any_of(point->GetEnemySet()->EnemyList(),
                                                           [](const auto& sheet) { return sheet && sheet->Boss(); });
    };
    // A boss's room is its own: one boss, awake at once or waiting where the room is built for it.
    if (!HasChildWith<BossAI>(*copy) && std::ranges::none_of(spawns, isBoss)) {
        DemandFairSpawns(*room, spawns, start, section.file);
    }
    room->Owner().SetActive(false);
    Destroy(room->Owner());
    Destroy(holder);
}

const CheckRule rooms("rooms of sections", [](const Content& content) {
    for (const Content::Tree& tree : content.trees) {
        if (tree.isScene || !HasChildWith<SectionManager>(*tree.root)) continue;
        if (HasChildWith<Room>(*tree.root)) {
            CheckRoomOf(tree);
        } else {
            Log::Error("{}: a section needs a Room on a child of its root", tree.file);
        }
    }
});

const CheckRule chests("chests", [](const Content& content) {
    content.ForEach<ChestController>([](const std::string& file, const ChestController& chest) {
        if (HasChildWith<InteractionBehaviour>(chest.Owner())) return;
        Log::Error("{}: a chest needs its InteractionBehaviour on a direct child", file);
    });
});

const CheckRule ground("footsteps", [](const Content&) {
    const TileProfiles& profiles = *TileProfiles::Instance();
    std::set<std::string> tiles;
    for (const TileProfile& profile : profiles.Profiles()) {
        for (const auto& tile : profile.Tiles()) DemandUnique(tiles, tile->DebugName(), profiles, "_tiles");
    }
});

const CheckRule tips("loading tips", [](const Content&) {
    for (int tip = 1; tip <= std::max(1, GlobalConfiguration::TipsCount()); ++tip) {
        DemandText(Where(*GlobalConfiguration::GlobalConfig(), "_tipsCount"), fmt::format("tip_{}", tip));
    }
});

}  // namespace
