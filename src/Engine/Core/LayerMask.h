#pragma once

#include <cstdint>

namespace Engine {

/// A set of the 32 layers that scene objects lie on. Content writes it as a list of layer names.
struct LayerMask {
    static constexpr int kLayerCount = 32;

    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < kLayerCount ? 1u << layer : 0}; }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }

    bool operator==(const LayerMask&) const = default;
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
};

} // namespace Engine
