/*
 * Builds rooms from rows of characters and checks what comes of them: obstacles for walkers and
 * shots, walkable ground, markers, ground types, the tiles around the edge and the errors for bad
 * input. Most tests share one small room, placed away from the origin, and compare world positions
 * derived from its rows. The rows are centred on the room, one unit per character, with the first
 * row on top.
 */
#include "engine/rooms/room.h"

#include "engine/graphics/sprite.h"
#include "engine/graphics/tilemap.h"
#include "engine/physics/physics.h"
#include "support/room_test.h"

namespace {

class Rooms : public RoomTest {
protected:
    // Nine columns around x = 100 give centres from 96 to 104, and three rows give y = 1, 0 and
    // -1. The water column is at 100, the wall at 103, and the two S are at (97, 0) and (102, -1).
    Ref<Room> Glade() {
        const auto section = Build(R"({"children": [{"name": "Spawn"}, {"name": "Room", "components": {"Room": {
            "theme": "Plain", "markers": {"S": "../Spawn"}, "rows": [
                ":::.~..#.",
                ":S:.~.o#.",
                ":::.~.S#."]}}}]})");
        section->SetPosition(Vec2(100, 0));
        return section->GetComponentInChildren<Room>();
    }
};

TEST_F(Rooms, WaterStopsWalkersAndWallsStopShotsToo) {
    const auto room = Glade();
    const auto reach = [](Vec2 from, Vec2 direction, const char* layer) {
        return Physics::RayCast(from, direction, 50, LayerMask::Of({layer})).distance;
    };
    // From x = 97 the water begins at 99.5, 2.5 away, and the wall at 102.5, 5.5 away. The shot
    // passes over the water.
    EXPECT_FLOAT_EQ(reach({97, 1}, {1, 0}, "Obstacle"), 2.5f);
    EXPECT_FLOAT_EQ(reach({97, 1}, {1, 0}, "ProjectileBlockers"), 5.5f);
    EXPECT_FLOAT_EQ(reach({97, 0}, {0, -1}, "ProjectileBlockers"), 1.5f);
    EXPECT_FLOAT_EQ(reach({97, 0}, {0, 1}, "Obstacle"), 1.5f);
    EXPECT_FLOAT_EQ(reach({97, 0}, {0, 1}, "ProjectileBlockers"), 2) << "shots strike the upper half of a face";

    EXPECT_TRUE(room->CanWalk({96, 1}, {99, -1}));
    // Water fills its column in every row, as the wall does, so neither can be walked around.
    EXPECT_FALSE(room->CanWalk({96, 1}, {101, 0}));
    EXPECT_FALSE(room->CanWalk({101, 0}, {104, 0}));

    // Open ground runs up to the water's edge; a point just inside a pond, a post or a wall is not on it.
    EXPECT_TRUE(room->IsOpen({99.3f, 0}));
    for (const Vec2& point : {Vec2(99.7f, 0), Vec2(102, 0), Vec2(103, 1)}) EXPECT_FALSE(room->IsOpen(point)) << point.x;
}

TEST_F(Rooms, PlacesMarkersAndKnowsTheGroundUnderfoot) {
    const auto room = Glade();
    // One marker object serves both S in the rows, and the places come in reading order: upper row
    // first.
    ASSERT_EQ(room->PlacedMarkers().size(), 2u);
    EXPECT_EQ(room->PlacedMarkers()[0]->Position2D(), Vec2(97, 0));
    EXPECT_EQ(room->PlacedMarkers()[1]->Position2D(), Vec2(102, -1));

    EXPECT_EQ(room->GroundAt({97, 0})->Name(), "sand") << "a marker takes the ground around it";
    // The sand's last column is centred on 98 and ends at 98.5, so these two points lie on either
    // side of the seam.
    EXPECT_EQ(room->GroundAt({98.4f, 1})->Name(), "sand");
    EXPECT_EQ(room->GroundAt({98.6f, 1})->Name(), "grass");
    EXPECT_FALSE(room->GroundAt({0, 0}));
}

TEST_F(Rooms, PropsCloseGapsInTheMesh) {
    // Seven columns put the post at x = 1, and with a single row there is no way past it.
    const auto room =
        Build(R"({"components": {"Room": {"theme": "Plain", "rows": ["....o.."]}}})")->GetComponent<Room>();
    EXPECT_TRUE(room->CanWalk({-3, 0}, {-1, 0}));
    EXPECT_FALSE(room->CanWalk({-3, 0}, {3, 0}));
}

TEST_F(Rooms, ACameraAtItsEdgeSeesNoEmptiness) {
    const auto maps = Glade()->Owner().GetComponentsInChildren<Tilemap>();
    // The room itself spans 95.5 to 104.5 by -1.5 to 1.5, so the tiles have to go on for about
    // 13.5 units to the sides and 6 above and below. One enabled map with a tile is enough at a
    // point.
    for (float y = -7.4f; y < 7.5f; y += 0.2f) {
        for (float x = 82.1f; x < 118; x += 0.5f) {
            const auto covers = [&](const Ref<Tilemap>& map) { return map->IsEnabled() && map->TileAt({x, y}); };
            ASSERT_TRUE(std::ranges::any_of(maps, covers)) << x << ", " << y;
        }
    }
}

TEST_F(Rooms, SlipsOfThePenAreReported) {
    // A single build has to report both mistakes, so the first must not end the checking.
    ExpectError("'?' is in neither the legend nor the markers");
    ExpectError("the marker 'P' is not in the rows");
    Build(R"({"components": {"Room": {"theme": "Plain", "markers": {"P": "Start"}, "rows": [".?."]}},
              "children": [{"name": "Start"}]})");
}

}  // namespace
