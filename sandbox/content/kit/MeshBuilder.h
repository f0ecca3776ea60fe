#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "sandbox/content/kit/Palette.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro::Sandbox {

/// The material of everything that names no other: white, so that the vertex colours show.
inline constexpr std::string_view PaintedMaterial = "Painted";

struct MeshVertex {
    Vec3 Position;
    Vec3 Normal;
    Vec2 Uv; ///< (0, 0) is a picture's top left corner.
    Color Tint;
    std::array<std::uint8_t, 4> Joints{};
    std::array<float, 4> Weights{1.0f, 0.0f, 0.0f, 0.0f};
};

/// The triangles of one material: one material slot of the finished mesh.
struct MeshSurface {
    std::string Material;
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> Indices;
};

/// A closed run of points: the corners of a face, or one cross-section of a solid.
using Ring = std::vector<Vec3>;

/// Builds a low-poly mesh in engine axes (x right, y up, z forward; metres, degrees). It works like a pen: colour,
/// material, joint and placement are set first and hold for the shapes that follow. Solids always face outwards.
class MeshBuilder {
public:
    /// Restores the previous placement when it ends.
    class [[nodiscard]] Placement {
    public:
        Placement(MeshBuilder& builder, const Mat4& local);
        ~Placement();
        Placement(const Placement&) = delete;
        Placement& operator=(const Placement&) = delete;

    private:
        MeshBuilder& m_Builder;
        Mat4 m_Previous;
    };

    enum class Ends { Closed, Open };

    // The pen

    MeshBuilder& Paint(Color color);
    /// Slots are numbered in the order in which materials get their first triangle.
    MeshBuilder& Use(std::string_view material);
    /// Whether round solids are shaded as curved; they start out faceted.
    MeshBuilder& Smooth(bool smooth);
    /// For skins: follow `joint`, and `other` by `otherShare`. Both are places in the list given to `Model::Skin`.
    MeshBuilder& Bind(int joint, int other = 0, float otherShare = 0.0f);
    /// Shapes are moved, turned and scaled (a negative scale mirrors) while the result lives. Placements nest.
    Placement At(Vec3 position, Vec3 euler = {}, Vec3 scale = Vec3(1.0f));
    Placement At(Vec3 position, Quat rotation, Vec3 scale = Vec3(1.0f));

    /// Draws the same shapes twice: as they are, and mirrored from right to left.
    MeshBuilder& BothSides(const std::function<void()>& draw);

    // Faces

    /// A convex face, visible from where its corners run clockwise.
    MeshBuilder& Face(const Ring& corners);
    /// A convex face with its corners in either order, visible from the side that `facing` points to.
    MeshBuilder& Face(const Ring& corners, Vec3 facing);
    /// A rectangle that shows the part of a picture between two corners. `right` and `up` are half its sides as the
    /// viewer sees them.
    MeshBuilder& Panel(Vec3 center, Vec3 right, Vec3 up, Vec2 uvTopLeft = {0, 0}, Vec2 uvBottomRight = {1, 1});
    /// A level rectangle seen from above, between two corners given as (x, z).
    MeshBuilder& Floor(Vec2 min, Vec2 max, float height);
    /// A convex face whose corners bring their own normals, colours, picture coordinates and joints.
    MeshBuilder& VertexFace(std::vector<MeshVertex> corners);

    // Solids

    MeshBuilder& Box(Vec3 center, Vec3 size);
    MeshBuilder& BoxBetween(Vec3 corner, Vec3 opposite);
    /// A box whose edges are cut off by `bevel`.
    MeshBuilder& BevelBox(Vec3 center, Vec3 size, float bevel);
    /// A box standing on `base` whose top has another (x, z) size, and may be shifted.
    MeshBuilder& Taper(Vec3 base, Vec2 baseSize, Vec2 topSize, float height, Vec2 topShift = {});
    /// A rectangular bar between two points; `section` is its width and height.
    MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 section);
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 8);
    MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
    MeshBuilder& Sphere(Vec3 center, Vec3 radii, int sides = 8, int bands = 5);
    /// Turns a profile of (radius, height) points about the vertical through `base`.
    MeshBuilder& Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides = 8, Ends ends = Ends::Closed);
    /// Sweeps a flat outline, which may be concave, along `offset`.
    MeshBuilder& Extrude(const Ring& outline, Vec3 offset);
    /// Stretches a skin over cross-sections that have the same number of points.
    MeshBuilder& Loft(const std::vector<Ring>& rings, Ends ends = Ends::Closed);

    // Whole meshes

    /// Copies another mesh to the current placement, with its own colours, materials and joints.
    MeshBuilder& Append(const MeshBuilder& other);
    /// Changes every vertex built so far: for gradients, picture coordinates or blended joints.
    MeshBuilder& Edit(const std::function<void(MeshVertex&)>& change);
    MeshBuilder& Edit(std::string_view material, const std::function<void(MeshVertex&)>& change);

    const std::vector<MeshSurface>& Surfaces() const { return m_Surfaces; }
    bool IsEmpty() const { return m_Surfaces.empty(); }

private:
    MeshVertex PenVertex(Vec3 position, Vec3 normal) const;
    MeshSurface& SurfaceOf(std::string_view material);
    void Emit(std::string_view material, const std::vector<MeshVertex>& vertices,
              const std::vector<std::uint32_t>& indices);
    void Cap(const Ring& outline);

    std::vector<MeshSurface> m_Surfaces;
    Mat4 m_Placement{1.0f};
    std::string m_Material{PaintedMaterial};
    MeshVertex m_Pen{.Position = {}, .Normal = {}, .Uv = {}, .Tint = Palette::Pure};
    bool m_Smooth = false;
};

/// `sides` points of the ellipse with the two given half axes, turned so that flats, not corners, meet the axes.
Ring Ellipse(Vec3 center, Vec3 firstAxis, Vec3 secondAxis, int sides);

} // namespace Quarro::Sandbox
