#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

struct LayerMask;

// The 32 object layers and the sorting layers, as the data asset "Layers" names them. An unknown name throws.
namespace Layers {
int NameToLayer(std::string_view name);
std::string LayerToName(int layer);
// The layers whose colliders stop or notice those of this one.
LayerMask MetBy(int layer);
// A sorting layer's place, counted from the back.
int SortingLayerIndex(std::string_view name);
}  // namespace Layers

// A set of layers. In content: a list of layer names, or "all".
struct LayerMask {
    uint32_t bits = 0;

    static LayerMask Of(std::initializer_list<std::string_view> names);
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask OfLayer(int layer) { return {1u << layer}; }

    bool Contains(int layer) const { return bits >> layer & 1; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;
};
