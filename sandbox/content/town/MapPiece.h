#pragma once

#include "sandbox/content/kit/MeshBuilder.h"
#include "sandbox/content/kit/Model.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro::Sandbox {

/// Glass that is lit from within at night, in the tone that its picture coordinates choose.
inline constexpr std::string_view WindowMaterial = "Windows";
/// Glows while the piece's lamps are on.
inline constexpr std::string_view BulbMaterial = "Bulbs";

/// The shades of light behind windows at night.
enum class WindowTone { Dark, Warm, Amber, Dim, Cool, Count };

/// The picture coordinates of a tone at a pane's top (`down` 0) or bottom (1).
Vec2 WindowUv(WindowTone tone, float down);

enum class Detail { Near, Far };

/// Decides from how far a piece is drawn and solid, and whether it casts shadows. Whatever shapes the skyline counts
/// as a building.
enum class PieceKind { Ground, Building, Prop };

/// One map object of the town while it is being built. Its front faces -z, and y = 0 is the ground that it stands on.
struct MapPiece {
    std::string Name;
    PieceKind Kind = PieceKind::Prop;
    MeshBuilder Mesh{};
    /// Drawn in place of `Mesh` beyond `NearDistance` metres, if that is set. It vanishes at eight times the distance.
    MeshBuilder FarMesh{};
    float NearDistance = 0.0f;
    /// The triangles that stop people and vehicles.
    MeshBuilder Solid{};
    std::vector<Json> Colliders{};
    /// Wheels find earth here instead of road.
    bool IsSoft = false;
    /// Where lamps shine down from at night.
    std::vector<Vec3> Lamps{};

    /// Adds shapes that are solid, and drawn from near and far.
    void AddSolid(const MeshBuilder& shapes);
    /// Makes a box solid without drawing it.
    void Block(Vec3 corner, Vec3 opposite);

    Model ToModel() const;
    std::optional<Model> ToCollision() const;
};

} // namespace Quarro::Sandbox
