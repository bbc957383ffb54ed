/*
 * Plays a footstep for the tile underfoot: it finds the profile that lists the tile, then shows
 * that profile's particle and plays its sound at the given position. The profiles come from one
 * shared asset, loaded by name.
 */
#include "run/ground/tile_profiles.h"

#include "engine/graphics/tilemap.h"
#include "engine/reflection/describe.h"
#include "progress/audio/sound.h"
#include "progress/hub/cached_asset.h"

REGISTER_TYPE(TileProfile) {
    FIELD(_tiles);
    FIELD(_stepParticle);
    FIELD(_stepSound);
}

REGISTER_TYPE(TileProfiles) {
    FIELD(_default);
    FIELD(_tiles);
}

Ref<TileProfiles> TileProfiles::Instance() { return CachedAsset<TileProfiles>("TileProfiles"); }

const TileProfile& TileProfiles::GetTile(Ref<Tile> tile) const {
    for (const TileProfile& profile : _tiles) {
        // The check for null comes first, so no tile gets the default even if a profile's list
        // holds an empty entry.
        if (tile && std::ranges::count(profile.Tiles(), tile) > 0) return profile;
    }
    return _default;
}

void TileProfiles::TriggerStep(Ref<Tile> tile, Vec3 position, bool hasStepSound, std::string_view stepSound,
                               bool showStepParticle) const {
    constexpr float ParticleSeconds = 1.5f;
    const TileProfile& profile = GetTile(tile);
    if (showStepParticle && profile.StepParticle()) {
        Destroy(Instantiate(profile.StepParticle(), position), ParticleSeconds);
    }
    Sound::PlaySound(hasStepSound ? stepSound : std::string_view(profile.StepSound()), position);
}
