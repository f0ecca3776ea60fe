#pragma once

#include "sandbox/content/vehicles/VehicleModel.h"

#include <vector>

/// Parts that vehicles of every kind have.
namespace Quarro::Sandbox::Fittings {

/// Centred on its hub, turning about x, and alike from both sides.
MeshBuilder Wheel(float radius, float width, Color rim = Palette::Silver);
/// A tyre on thin spokes.
MeshBuilder SpokedWheel(float radius, float tyre, int spokes);

/// Four wheels under the names that the client looks for; the hubs are those of the right side.
void AddFourWheels(VehicleModel& vehicle, Vec3 frontHub, MeshId front, Vec3 rearHub, MeshId rear);

/// A chair for the rider whose seat node is at `seat`.
void AddSeat(MeshBuilder& mesh, Vec3 seat, float width, Color color);
/// Where that rider's hands are.
void AddSteeringWheel(MeshBuilder& mesh, Vec3 seat);
/// `facing` is 1 at the front of a vehicle and -1 at its back.
void AddPlate(MeshBuilder& mesh, Vec3 center, float facing);
/// A lamp on the right and its twin on the left.
void AddHeadLamps(MeshBuilder& mesh, Vec3 center, Vec3 size);
void AddBrakeLamps(MeshBuilder& mesh, Vec3 center, Vec3 size);
void AddFlashers(MeshBuilder& mesh, Vec3 center, Vec3 size);

/// The closed cross-section at `z` whose right half is given as (x, y) points from the bottom up.
Ring Symmetric(const std::vector<Vec2>& rightHalf, float z);
/// A flat shape given as (z, y) points, `width` thick and centred on `x`.
void AddProfile(MeshBuilder& mesh, const std::vector<Vec2>& outline, float width, float x = 0.0f);
/// A strip curved over a wheel, between two angles measured forwards from straight up.
void AddMudguard(MeshBuilder& mesh, Vec3 hub, float radius, float width, float from, float to);

} // namespace Quarro::Sandbox::Fittings
