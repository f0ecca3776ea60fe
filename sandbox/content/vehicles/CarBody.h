#pragma once

#include "sandbox/content/vehicles/VehicleModel.h"

#include <vector>

namespace Quarro::Sandbox {

/// The lines of a car body, or of a truck's cab. Lengths along it are values of z.
struct CarShape {
    /// The lower body at one place along it; between stations it runs straight.
    struct Station {
        float Z;
        float HalfWidth;
        float Top;
    };

    /// From the tail to the nose.
    std::vector<Station> Stations;
    /// The height of the underside.
    float Floor;
    /// The hubs of the right side; their height is the wheels' radius.
    Vec3 FrontHub;
    Vec3 RearHub;
    /// From the front door's hinge backwards: two edges for each pair of doors, the middle one shared.
    std::vector<float> DoorEdges;
    /// The foot of the back window; the windshield's is the first door edge.
    float BackGlassFoot;
    float RoofFront;
    float RoofRear;
    float RoofHeight;
    float RoofHalfWidth;
    /// The right front seat; a back seat, if there are doors for it, is 0.9 m behind.
    Vec3 Seat;
    Color Upholstery;
    bool HasBoot = true;
};

/// Builds the body with its doors, bonnet, boot, glass, seats, lamps, hulls and the mounts of tuning parts. `chassis`
/// holds whatever else belongs to the fixed body.
void AddCarBody(VehicleModel& vehicle, const CarShape& shape, MeshBuilder chassis);

} // namespace Quarro::Sandbox
