#include "check/enemies/inspection.h"
#include "check/rule.h"
#include "enemies/bosses/boss_weapons_controller.h"
#include "engine/scene/scene_object.h"
#include "run/level/section_manager.h"

namespace {

// A room counts only the enemies that its spawn points place, and the bosses with stages that stand beside it. A boss
// without stages written into the room itself is never counted: the portal opens at once, and it drops nothing.
const CheckRule guardians("guardians", [](const Content& content) {
    content.ForEach<BossWeaponsController>([](const std::string& file, const BossWeaponsController& controller) {
        const Ref<SceneObject> holder = controller.Owner().Parent();
        if (!holder) return;
        const bool inRoom = std::ranges::any_of(holder->Children(), [](const Ref<SceneObject>& child) {
            return static_cast<bool>(child->GetComponent<SectionManager>());
        });
        Inspection(file).Demand(!inRoom, controller.Owner().Name() +
                                              ": a boss without stages joins a room through an enemy set and a spawn "
                                              "point, not as a child of the section");
    });
});

}  // namespace
