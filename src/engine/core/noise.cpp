#include "engine/core/noise.h"

#include <cmath>
#include <cstdint>

namespace {

// The lattice repeats after this many cells, which keeps any float's cell within an int.
constexpr float Period = 65536;

// How far the corner's own slope has risen at the offset from it.
float Rise(int cornerX, int cornerY, float offsetX, float offsetY) {
    std::uint32_t hash = static_cast<std::uint16_t>(cornerX) | std::uint32_t{static_cast<std::uint16_t>(cornerY)} << 16;
    hash = (hash ^ hash >> 16) * 0x9E3779B1u;
    hash = (hash ^ hash >> 15) * 0x85EBCA6Bu;
    // Only diagonal slopes: callers often walk along one axis, where a slope across it would be flat.
    return (hash & 1u << 31 ? offsetX : -offsetX) + (hash & 1u << 30 ? offsetY : -offsetY);
}

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const int column = static_cast<int>(std::fmod(std::floor(x), Period));
    const int row = static_cast<int>(std::fmod(std::floor(y), Period));
    const float u = x - std::floor(x);
    const float v = y - std::floor(y);
    const float bottom = std::lerp(Rise(column, row, u, v), Rise(column + 1, row, u - 1, v), Fade(u));
    const float top = std::lerp(Rise(column, row + 1, u, v - 1), Rise(column + 1, row + 1, u - 1, v - 1), Fade(u));
    return 0.5f + 0.5f * std::lerp(bottom, top, Fade(v));
}
