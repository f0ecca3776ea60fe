#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Quarro::Sandbox {

class ContentSet;

/// What a server needs to know of one of the sandbox's vehicles.
struct FleetVehicle {
    int Id;
    /// Of its model and of its handling.
    std::string_view Name;
    /// Metres from the ground, or from the water, up to its origin when it is at rest.
    float OriginHeight;
    /// Entries of the client's paint palette that suit it.
    std::uint8_t FirstColor;
    std::uint8_t SecondColor;
};

namespace Fleet {

inline constexpr FleetVehicle Saloon{9001, "saloon", 0.74f, 2, 1};
inline constexpr FleetVehicle Sports{9002, "sports", 0.66f, 175, 1};
inline constexpr FleetVehicle Truck{9003, "truck", 1.5f, 6, 1};
inline constexpr FleetVehicle Trailer{9004, "trailer", 1.85f, 1, 163};
inline constexpr FleetVehicle Motorbike{9005, "motorbike", 0.62f, 175, 1};
inline constexpr FleetVehicle Bicycle{9006, "bicycle", 0.57f, 155, 1};
inline constexpr FleetVehicle Quad{9007, "quad", 0.55f, 6, 0};
inline constexpr FleetVehicle Reefer{9008, "reefer", 0.76f, 152, 1};
inline constexpr FleetVehicle Dinghy{9009, "dinghy", 0.14f, 6, 8};
inline constexpr FleetVehicle Jetmax{9010, "jetmax", 0.34f, 175, 1};
inline constexpr FleetVehicle Helicopter{9011, "helicopter", 1.45f, 175, 1};
inline constexpr FleetVehicle Aeroplane{9012, "aeroplane", 1.35f, 1, 175};

inline constexpr std::array All{Saloon, Sports, Truck,  Trailer, Motorbike,  Bicycle,
                                Quad,   Reefer, Dinghy, Jetmax,  Helicopter, Aeroplane};

} // namespace Fleet

/// Every vehicle's template, definition and handling.
void AddFleet(ContentSet& content);

} // namespace Quarro::Sandbox
