#include <fmt/core.h>

#include <functional>

#include "combat/characters/character_data_controller.h"
#include "combat/damage/stats_controller.h"
#include "drive/driver.h"
#include "enemies/ai/ai_entity.h"
#include "enemies/bosses/boss_ai.h"
#include "engine/flowchart/dialogue_panel.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/virtual_input.h"
#include "engine/rooms/room.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer/pointer_router.h"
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

void TapThroughDialogue(Driver& driver) {
    if (!DialoguePanel::Active()) return;
    VirtualInput::FingerDown(0, Vec2(Screen::Size()) / 2.f);
    driver.Step();
    VirtualInput::FingerUp(0);
}

void KillEnemies() {
    for (const auto& enemy : FindComponents<AIEntity>())
        if (const auto stats = enemy->GetComponent<StatsController>()) stats->TakeDamageSpecial(1e9f);
}

// Runs the game until `reached`, tapping through the lines of the section's story and, unless it is a boss's,
// felling the enemies as they wake.
void RunUntil(Driver& driver, const std::function<bool()>& reached, bool kills, const std::string& what) {
    for (int frame = 0; !reached(); ++frame) {
        if (frame > 60 * 60) throw CommandFailed(what + " did not come within 60 s");
        if (frame % 30 == 0) {
            TapThroughDialogue(driver);
            if (kills) KillEnemies();
        }
        driver.Step();
    }
}

// What hides a point of the world from the player: a drawn control of the HUD over it, or the screen's edge near it.
// A point off the screen, such as a portal that its arrow points at, hides behind nothing.
std::string WhatHides(Vec2 point, bool mayBeOff) {
    constexpr float EdgeShare = 0.04f;
    const Vec2 share = ToVec2(Camera::Main()->WorldToViewportPoint(ToVec3(point)));
    const auto isOutside = [&](float margin) {
        return glm::any(glm::lessThan(share, Vec2(margin))) || glm::any(glm::greaterThan(share, Vec2(1 - margin)));
    };
    if (mayBeOff && isOutside(0)) return "";
    if (!mayBeOff && isOutside(EdgeShare)) return "the screen's edge";
    const auto graphic = PointerRouter::GraphicAt(share * Vec2(Screen::Size()));
    if (!graphic || graphic->GetColor().a == 0) return "";
    return graphic->Owner().Path();
}

// Reports what matters that cannot be seen: the player's feet and head, and the open portal.
void Check(const std::string& shot, const LevelManager& level) {
    const Vec2 feet = Player().Owner().Position2D();
    struct Seen {
        const char* what;
        Vec2 point;
        bool mayBeOff;
    };
    std::vector<Seen> points{{"the player's feet", feet, false}, {"the player's head", feet + Vec2(0, 0.9f), false}};
    if (level.Portal() && level.Portal()->Owner().IsActive())
        points.push_back({"the portal", level.Portal()->Owner().Position2D(), true});
    for (const auto& [what, point, mayBeOff] : points) {
        if (const std::string hider = WhatHides(point, mayBeOff); !hider.empty())
            fmt::print("{}: {} is under {}\n", shot, what, hider);
    }
}

void Shoot(Driver& driver, const std::string& file, Vec2 at) {
    Player().Owner().SetPosition(Vec3(at, 0));
    driver.Wait(1.2f);
    Screen::SaveScreenshot(file);
    Check(file, *LevelManager::Instance());
}

// survey PREFIX: each section of the run in turn, with its enemies gone and its portal open, the player at the start,
// at the four corners of the room and just before the portal; a screenshot of each, named PREFIX-SECTION-PLACE.png.
// The player cannot be hurt meanwhile; a boss's section is taken as it is, and ends the survey. It reports each shot in
// which the player or the open portal is under a control of the HUD or at the screen's edge.
const DriveCommand survey("survey", [](Driver& driver, Arguments& arguments) {
    const std::string prefix = Driver::InRepository(arguments.Word());
    const auto level = LevelManager::Instance();
    if (!level) throw CommandFailed("there is no run");
    Player().CanTakeDamage.Block(SurveyKey);
    for (int section = level->CurrentSectionIndex(); section < level->SectionCount(); ++section) {
        RunUntil(driver, [&] { return level->CurrentSectionIndex() == section; }, false, "the next section");
        driver.Wait(1);
        RunUntil(driver, [] { return !DialoguePanel::Active(); }, false, "the end of the section's story");
        driver.Wait(1.5f);
        const bool isBoss = !FindComponents<BossAI>().empty();
        if (!isBoss) {
            RunUntil(driver, [&] { return level->Portal() && level->Portal()->Owner().IsActive(); }, true, "the portal");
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
        const Vec2 portal = level->Portal()->Owner().Position2D();
        Shoot(driver, name + "-portal.png", portal - Vec2(0, 1.4f));
        Player().Owner().SetPosition(Vec3(portal, 0));
        if (section + 1 < level->SectionCount())
            RunUntil(driver, [&] { return level->CurrentSectionIndex() == section + 1; }, false, "the next section");
    }
    Player().CanTakeDamage.Release(SurveyKey);
});

}  // namespace
