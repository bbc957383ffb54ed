#include <fmt/core.h>

#include "combat/characters/character_data_controller.h"
#include "combat/damage/stats_controller.h"
#include "drive/driver.h"
#include "enemies/ai/ai_entity.h"
#include "enemies/bosses/boss_ai.h"
#include "engine/graphics/screen.h"
#include "engine/rooms/room.h"
#include "run/level/gameplay_scene_initializer.h"
#include "run/level/level_manager.h"
#include "run/level/section_manager.h"
#include "run/portal/portal_controller.h"

namespace {

constexpr const char* SurveyKey = "Survey";

CharacterDataController& Player() { return *GameplaySceneInitializer::Instance()->PlayerData(); }

// The walkable point nearest to a corner of the room, searched cell by cell inwards.
Vec2 NearCorner(const Room& room, Vec2 start, Vec2 corner) {
    const Vec2 inwards(Sign(start.x - corner.x), Sign(start.y - corner.y));
    for (int ring = 0; ring < 12; ++ring) {
        for (int step = 0; step <= ring; ++step) {
            for (const Vec2& cell : {Vec2(step, ring), Vec2(ring, step)}) {
                const Vec2 point = corner + inwards * (cell + 0.5f);
                if (room.CanWalk(start, point)) return point;
            }
        }
    }
    return start;
}

void Shoot(Driver& driver, const std::string& file, Vec2 at) {
    Player().Owner().SetPosition(Vec3(at, 0));
    driver.Wait(1.2f);
    Screen::SaveScreenshot(file);
}

// survey PREFIX: each section of the run in turn, with its enemies gone and its portal open, the player at the start,
// at the four corners of the room and on the portal; a screenshot of each, named PREFIX-SECTION-PLACE.png.
const DriveCommand survey("survey", [](Driver& driver, Arguments& arguments) {
    const std::string prefix = Driver::InRepository(arguments.Word());
    const auto level = LevelManager::Instance();
    if (!level) throw CommandFailed("there is no run");
    Player().CanTakeDamage.Block(SurveyKey);
    for (int section = level->CurrentSectionIndex(); section < level->SectionCount(); ++section) {
        driver.Until([&] { return level->CurrentSectionIndex() == section; }, 20, "the next section");
        driver.Wait(1);
        const bool isBoss = !FindComponents<BossAI>().empty();
        if (!isBoss) {
            for (const auto& enemy : FindComponents<AIEntity>())
                if (const auto stats = enemy->GetComponent<StatsController>()) stats->TakeDamageSpecial(1e9f);
            driver.Until([&] { return level->Portal() && level->Portal()->Owner().IsActive(); }, 10, "the portal");
        }
        const auto room = level->CurrentSection()->Owner().Parent()->GetComponentInChildren<Room>();
        const Vec2 start = ToVec2(level->CurrentSection()->PlayerStartPosition());
        const Rect bounds = room->Bounds();
        const std::string name = fmt::format("{}-{}", prefix, section);
        Shoot(driver, name + "-start.png", start);
        const std::pair<const char*, Vec2> corners[] = {{"top-left", {bounds.x, bounds.Max().y}},
                                                         {"top-right", bounds.Max()},
                                                         {"bottom-left", bounds.Min()},
                                                         {"bottom-right", {bounds.Max().x, bounds.y}}};
        for (const auto& [place, corner] : corners) Shoot(driver, fmt::format("{}-{}.png", name, place), NearCorner(*room, start, corner));
        if (isBoss) break;
        Shoot(driver, name + "-portal.png", level->Portal()->Owner().Position2D());
        if (section + 1 < level->SectionCount()) {
            driver.Until([&] { return level->CurrentSectionIndex() == section + 1; }, 20, "the portal to take the player on");
        }
    }
    Player().CanTakeDamage.Release(SurveyKey);
});

}  // namespace
