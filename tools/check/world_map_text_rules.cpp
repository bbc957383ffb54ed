// The texts that the world map names in its code rather than in its scene.
#include "check/rule.h"
#include "check/text_rules.h"

namespace {

const CheckRule worldMapTexts("world map texts", [](const Content&) {
    // The title over the whole system, shown again each time the player backs out of an area.
    DemandText("src/meta/map/level_screen_controller.cpp", "PlanetName");
});

}  // namespace
