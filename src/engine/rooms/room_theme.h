#pragma once

#include <map>
#include <vector>

#include "engine/assets/asset.h"

class SceneObject;
class Terrain;

// What one character of a room's grid stands for.
struct LegendEntry {
    static void Describe(TypeInfo<LegendEntry>& type);

    // Without one, the cell takes the ground of its neighbours.
    Ref<Terrain> terrain;
    // One of these templates is put in the middle of the cell, give or take `jitter`.
    std::vector<Ref<SceneObject>> place;
    float jitter = 0;
};

using Legend = std::map<std::string, LegendEntry>;

// The look and the alphabet that the rooms of one area share.
class RoomTheme : public Asset {
public:
    static void Describe(TypeInfo<RoomTheme>& type);

    // In drawing order. The first lies under all the others.
    std::vector<Ref<Terrain>> terrains;
    // Fills the blanks of a grid and all the land around it.
    Ref<Terrain> outside;
    Legend legend;
};
