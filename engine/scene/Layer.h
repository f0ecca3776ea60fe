#pragma once

#include <concepts>
#include <cstdint>

namespace Quarro {

/// Decides what an object collides with, which queries find it, and how far away it is drawn. There are 32.
enum class Layer : std::uint8_t {
    Default = 0,
    TransparentFX = 1,
    IgnoreRaycast = 2,
    Water = 4,
    UI = 5,
    Vehicle = 7,
    Ped = 8,
    VehicleMesh = 9,
    HitBox = 10,
    Sky = 11,
    Doors = 12,
};

inline constexpr int LayerCount = 32;

/// A set of layers: bit n is layer n.
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask Of(std::same_as<Layer> auto... layers)
    {
        return {(0u | ... | (1u << (static_cast<int>(layers) % LayerCount)))};
    }

    static constexpr LayerMask All() { return {~0u}; }
    /// What a query meets unless it says otherwise.
    static constexpr LayerMask Default() { return ~Of(Layer::IgnoreRaycast); }

    constexpr bool Contains(Layer layer) const { return (Bits & Of(layer).Bits) != 0; }

    constexpr LayerMask operator~() const { return {~Bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {Bits & other.Bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

} // namespace Quarro
