#pragma once

#include "support/engine_test.h"

// Offers the theme "Plain": the planet's terrain, and a bare post ("o") as the real props use components of the game.
class RoomTest : public EngineTest {
protected:
    RoomTest() {
        WriteAsset("templates/post.json",
                   R"({"layer": "Obstacle", "components": {"CircleCollider": {"radius": 0.4}}})");
        WriteAsset("data/Plain.json", R"({
            "type": "RoomTheme",
            "terrains": ["Rooms/planet/grass", "Rooms/planet/sand", "Rooms/planet/pond", "Rooms/planet/cliff"],
            "outside": "Rooms/planet/cliff",
            "legend": {
                ".": {"terrain": "Rooms/planet/grass"}, ":": {"terrain": "Rooms/planet/sand"},
                "~": {"terrain": "Rooms/planet/pond"}, "#": {"terrain": "Rooms/planet/cliff"},
                "o": {"place": ["@post"], "jitter": 0.1}}})");
    }
};
