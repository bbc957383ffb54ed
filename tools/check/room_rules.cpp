#include "engine/core/log.h"
#include "engine/rooms/room.h"
#include "rule.h"

namespace {

// Builds the room of a copy of the template. The rest of the copy stays asleep, as it may need a game around it.
void CheckRoom(const Content::Tree& tree) {
    const Ref<SceneObject> holder = SceneObject::Create(tree.file);
    holder->SetActive(false);
    const Ref<Room> room = Instantiate(tree.root, holder)->GetComponentInChildren<Room>(Search::IncludeInactive);
    room->Owner().SetName(tree.file);
    room->Owner().SetParent({});

    const auto& markers = room->PlacedMarkers();
    for (const auto& marker : markers) {
        if (!room->CanWalk(markers.front()->Position2D(), marker->Position2D())) {
            Log::Error("{}: Room.rows: there is no way from {} to {}", tree.file, markers.front()->Name(),
                       marker->Name());
        }
    }
    room->Owner().SetActive(false);
    Destroy(room->Owner());
    Destroy(holder);
}

const CheckRule markersAreReachable("rooms", [](const Content& content) {
    for (const Content::Tree& tree : content.trees) {
        if (!tree.isScene && tree.root->GetComponentInChildren<Room>(Search::IncludeInactive)) CheckRoom(tree);
    }
});

}  // namespace
