#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/sound_path.h"
#include "engine/core/math.h"

class SceneObject;
class Tile;

// How a step looks and sounds on some kinds of ground.
class TileProfile {
public:
    static void Describe(TypeInfo<TileProfile>& type);

    const std::vector<Ref<Tile>>& Tiles() const { return _tiles; }
    Ref<SceneObject> StepParticle() const { return _stepParticle; }
    const SoundPath& StepSound() const { return _stepSound; }

private:
    std::vector<Ref<Tile>> _tiles;
    Ref<SceneObject> _stepParticle;
    SoundPath _stepSound;
};

// The footsteps of every ground. No tile may be in two profiles.
class TileProfiles : public Asset {
public:
    static void Describe(TypeInfo<TileProfiles>& type);
    static Ref<TileProfiles> Instance();

    const std::vector<TileProfile>& Profiles() const { return _tiles; }
    // The default profile for a tile without one, and for no tile.
    const TileProfile& GetTile(Ref<Tile> tile) const;
    // With `hasStepSound`, the walker's own `stepSound` replaces the ground's.
    void TriggerStep(Ref<Tile> tile, Vec3 position, bool hasStepSound, std::string_view stepSound,
                     bool showStepParticle) const;

private:
    TileProfile _default;
    std::vector<TileProfile> _tiles;
};
