#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Pixels made while the game runs, such as a label's: premultiplied RGBA with red in the lowest byte, top row first.
// It is plain memory and needs no window. The batcher uploads a shared texture when it is first drawn and frees the
// upload once the last owner lets go, so new pixels mean a new texture.
struct Texture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels.at(static_cast<size_t>(y) * width + x); }

    // Writes the colours without alpha. Throws on failure.
    void SavePng(const std::string& file) const;
};
