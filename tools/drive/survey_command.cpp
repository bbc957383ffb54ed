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
#include "combat/characters/target_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "run/hud/game_ui_manager.h"
#include "shell/tutorials/tutorial_screen.h"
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

// How the survey plays: with keys it never touches the screen, which would bring the touch controls back.
enum class EHand { Either, Keys, Touch };

void Press(Driver& driver, EHand hand, Vec2 where) {
    if (hand == EHand::Keys) {
        VirtualInput::SetKey(EKey::Return, true);
        driver.Step();
        VirtualInput::SetKey(EKey::Return, false);
        return;
    }
    VirtualInput::FingerDown(0, where);
    driver.Step();
    VirtualInput::FingerUp(0);
}

void TapThroughDialogue(Driver& driver, EHand hand) {
    for (const auto& tutorial : FindComponents<TutorialScreen>()) tutorial->Dismiss();
    if (DialoguePanel::Active()) Press(driver, hand, Vec2(Screen::Size()) / 2.f);
}

// A touch where nothing of the HUD is, or a key that does nothing in a run.
void TakeUp(Driver& driver, EHand hand) {
    if (hand == EHand::Either) return;
    if (hand == EHand::Keys) {
        VirtualInput::SetKey(EKey::F1, true);
        driver.Step();
        VirtualInput::SetKey(EKey::F1, false);
    } else {
        Press(driver, hand, Vec2(Screen::Size()) * Vec2(0.7f, 0.55f));
    }
    driver.Step(2);
    const auto hud = FindComponent<GameUIManager>();
    if (hud && hud->ShowsTouchControls() != (hand == EHand::Touch)) throw CommandFailed("the HUD did not fit the input");
}

void KillEnemies() {
    for (const auto& enemy : FindComponents<AIEntity>())
        if (const auto stats = enemy->GetComponent<StatsController>()) stats->TakeDamageSpecial(1e9f);
}

// Runs the game until `reached`, tapping through the lines of the section's story and, unless it is a boss's,
// felling the enemies as they wake.
void RunUntil(Driver& driver, EHand hand, const std::function<bool()>& reached, bool kills, const std::string& what) {
    for (int frame = 0; !reached(); ++frame) {
        if (frame > 60 * 60) throw CommandFailed(what + " did not come within 60 s");
        if (frame % 30 == 0) {
            TapThroughDialogue(driver, hand);
            if (kills) KillEnemies();
        }
        driver.Step();
    }
}

// The frontmost graphic of a screen canvas drawn at a point, whether it catches taps or not. What covers most of the
// screen, such as a vignette, is no part of the HUD.
Ref<Graphic> DrawnAt(Vec2 position) {
    const float screen = static_cast<float>(Screen::Width() * Screen::Height());
    for (const auto& canvas : Canvas::FrontToBack()) {
        const auto graphics = canvas->Owner().GetComponentsInChildren<Graphic>();
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
            if (!(*graphic)->IsActiveAndEnabled()) continue;
            if (const auto label = dynamic_cast<const Label*>(graphic->Get()); label && label->ShownText().empty()) continue;
            const Rect area = (*graphic)->GetRect()->WorldRect();
            if (!area.Contains(position) || area.width * area.height > screen / 2) continue;
            float alpha = (*graphic)->Alpha();
            for (const auto& group : (*graphic)->Owner().GetComponentsInParent<CanvasGroup>()) alpha *= group->Alpha();
            if (alpha > 0.05f) return *graphic;
        }
    }
    return {};
}

// What hides a point of the world from the player: a drawn part of the HUD over it, or the screen's edge near it.
// A point off the screen, such as a portal that its arrow points at, hides behind nothing.
std::string WhatHides(Vec2 point, bool mayBeOff) {
    constexpr float EdgeShare = 0.04f;
    const Vec2 share = ToVec2(Camera::Main()->WorldToViewportPoint(ToVec3(point)));
    const auto isOutside = [&](float margin) {
        return glm::any(glm::lessThan(share, Vec2(margin))) || glm::any(glm::greaterThan(share, Vec2(1 - margin)));
    };
    // Something at the edge is mostly off the screen, where its arrow points.
    if (mayBeOff && isOutside(EdgeShare)) return "";
    if (!mayBeOff && isOutside(EdgeShare)) return "the screen's edge";
    const auto graphic = DrawnAt(share * Vec2(Screen::Size()));
    return graphic ? graphic->Owner().Path() : "";
}

// Reports what matters that cannot be seen: the player's feet and head, the target, a boss and the open portal.
void Check(const std::string& shot, const LevelManager& level) {
    const Vec2 feet = Player().Owner().Position2D();
    struct Seen {
        std::string what;
        Vec2 point;
        bool mayBeOff;
    };
    std::vector<Seen> points{{"the player's feet", feet, false}, {"the player's head", feet + Vec2(0, 0.9f), false}};
    const auto addBody = [&](const std::string& what, const SceneObject& body, float height) {
        const auto stats = body.GetComponent<StatsController>();
        if (stats && !stats->Alive()) return;
        points.push_back({what + "'s feet", body.Position2D(), true});
        points.push_back({what + "'s middle", body.Position2D() + Vec2(0, height), true});
    };
    if (const auto target = Player().GetComponent<TargetManager>()->ClosestTarget()) addBody("the target", *target, 0.5f);
    for (const auto& boss : FindComponents<BossAI>()) addBody("the boss", boss->Owner(), 0.9f);
    if (level.Portal() && level.Portal()->Owner().IsActive())
        points.push_back({"the portal", level.Portal()->Owner().Position2D(), true});
    for (const auto& [what, point, mayBeOff] : points) {
        if (const std::string hider = WhatHides(point, mayBeOff); !hider.empty())
            fmt::print("{}: {} is under {}\n", shot, what, hider);
    }
}

void Shoot(Driver& driver, EHand hand, const std::string& file, Vec2 at) {
    Player().Owner().SetPosition(Vec3(at, 0));
    driver.Wait(1.2f);
    // The view pans from one corner to the other at its own pace: the shot is of where it comes to rest, or of where
    // it is after two seconds more, as a boss that keeps walking keeps it moving.
    const auto view = [] { return Camera::Main()->Owner().Position2D(); };
    for (int frame = 0; frame < 120; ++frame) {
        const Vec2 before = view();
        driver.Step();
        if (Distance(before, view()) < 0.002f) break;
    }
    // A boss's lines during the fight are the story's, not the HUD's.
    RunUntil(driver, hand, [] { return !DialoguePanel::Active(); }, false, "the end of a line");
    // Layout comes at the end of a frame: what was just shown has its place after one more.
    driver.Step();
    Screen::SaveScreenshot(file);
    Check(file, *LevelManager::Instance());
}

// survey PREFIX [with keys|touch]: each section of the run in turn, with its enemies gone and its portal open, the
// player at the start, at the four corners of the room and just before the portal; a screenshot of each, named
// PREFIX-SECTION-PLACE.png. With keys, or with touch, the HUD is first made to fit that input. The player cannot be
// hurt meanwhile; a boss's section is taken as it is, and ends the survey. It reports each shot in which the player,
// the target, a boss or the open portal is under a drawn part of the HUD, or the player is at the screen's edge.
const DriveCommand survey("survey", [](Driver& driver, Arguments& arguments) {
    const std::string prefix = Driver::InRepository(arguments.Word());
    EHand hand = EHand::Either;
    if (arguments.Accept("with")) {
        if (arguments.Accept("keys")) {
            hand = EHand::Keys;
        } else if (arguments.Accept("touch")) {
            hand = EHand::Touch;
        } else {
            throw CommandFailed("the survey is made with keys or touch");
        }
    }
    const auto level = LevelManager::Instance();
    if (!level) throw CommandFailed("there is no run");
    Player().CanTakeDamage.Block(SurveyKey);
    for (int section = level->CurrentSectionIndex(); section < level->SectionCount(); ++section) {
        RunUntil(driver, hand, [&] { return level->CurrentSectionIndex() == section; }, false, "the next section");
        driver.Wait(1);
        RunUntil(driver, hand, [] { return !DialoguePanel::Active() && !FindComponent<TutorialScreen>(); }, false,
                 "the end of the section's story");
        driver.Wait(1.5f);
        TakeUp(driver, hand);
        const bool isBoss = !FindComponents<BossAI>().empty();
        if (!isBoss) {
            RunUntil(driver, hand, [&] { return level->Portal() && level->Portal()->Owner().IsActive(); }, true, "the portal");
        }
        const auto room = level->CurrentSection()->Owner().Parent()->GetComponentInChildren<Room>();
        const Vec2 start = ToVec2(level->CurrentSection()->PlayerStartPosition());
        const Rect bounds = room->Bounds();
        const std::string name = fmt::format("{}-{}", prefix, section);
        Shoot(driver, hand, name + "-start.png", start);
        const std::pair<const char*, Vec2> corners[] = {{"top-left", {bounds.x, bounds.Max().y}},
                                                         {"top-right", bounds.Max()},
                                                         {"bottom-left", bounds.Min()},
                                                         {"bottom-right", {bounds.Max().x, bounds.y}}};
        for (const auto& [place, corner] : corners) Shoot(driver, hand, fmt::format("{}-{}.png", name, place), NearCorner(*room, start, corner));
        if (isBoss) break;
        const Vec2 portal = level->Portal()->Owner().Position2D();
        Shoot(driver, hand, name + "-portal.png", portal - Vec2(0, 1.4f));
        Player().Owner().SetPosition(Vec3(portal, 0));
        if (section + 1 < level->SectionCount())
            RunUntil(driver, hand, [&] { return level->CurrentSectionIndex() == section + 1; }, false, "the next section");
    }
    Player().CanTakeDamage.Release(SurveyKey);
});

}  // namespace
