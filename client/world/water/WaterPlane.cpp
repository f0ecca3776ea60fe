/*
 * Builds a rectangle of water from its corner points and turns the loaded surface into something
 * that can be drawn and swum in. The constructor derives the centre and size, the size selects the
 * prefab, and the created object is then stretched, given its corner data and made the trigger of
 * a `WaterArea`.
 */
#include "client/world/water/WaterPlane.h"

#include "client/world/water/WaterArea.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Material.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace Quarro {
namespace {

/// Metres by which a surface is stretched, so that no crack shows between neighbours.
constexpr float Overlap = 0.1f;
/// Metres below which a plane is not worth a model.
constexpr float SmallestSide = 1.0f;

// In the order of `Points`. The names complete the material's property names, so a different order
// would give corners each other's wave heights.
constexpr std::string_view CornerNames[WaterPlane::CornerCount] = {"RightTop", "LeftTop", "RightBottom", "LeftBottom"};

Vec2 LevelDistances(const Vec3& from, const Vec3& to)
{
    return glm::abs(Vec2(to.x - from.x, to.z - from.z));
}

} // namespace

// Needs at least one point here, and four once the surface is created. The size is twice the
// distance from the centre to the first corner: corners at ±50 and ±20 around the centre give 100
// by 40.
WaterPlane::WaterPlane(std::vector<Point> points, int flags) : Points(std::move(points)), Flags(flags)
{
    Vec3 sum;
    for (const Point& point : Points)
        sum += point.Position;
    StorePosition(sum / static_cast<float>(Points.size()));
    Size = 2.0f * LevelDistances(GetPosition(), Points.front().Position);
    DrawDistance = Math::Infinity;
}

std::shared_ptr<WaterPlane> WaterPlane::CreateOcean(const Vec3& center, float side)
{
    constexpr int OceanFlags = 1;

    std::vector<Point> corners;
    // The corner order that the constructor expects. With a side of 200, each corner lies 100 from
    // the centre along both axes.
    for (const Vec3& corner : {Vec3(1, 0, 1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, -1)})
        corners.push_back({.Position = center + corner * (side / 2.0f), .WavesHeight = OceanWavesHeight});
    return std::make_shared<WaterPlane>(std::move(corners), OceanFlags);
}

void WaterPlane::LoadModels()
{
    // A sliver counts as loaded at once, without an object. Otherwise the size is the key to the
    // prefab: 100 by 12.5 asks for `WaterPlane_100x12.5.prefab`.
    if (Size.x < SmallestSide || Size.y < SmallestSide)
        SetLoadingStatus(WorldItemPart::Models, WorldItemLoadingStatus::Completed);
    else
        LoadPart(WorldItemPart::Models,
                 fmt::format("Assets/Prefabs/Water/WaterPlane_{:.7g}x{:.7g}.prefab", Size.x, Size.y));
}

void WaterPlane::OnSceneObjectCreated()
{
    Object()->SetPose(GetPosition(), Quat());
}

void WaterPlane::OnPartCreated(WorldItemPart, SceneObject& surface)
{
    auto* const renderer = surface.GetComponent<MeshRenderer>();
    auto* const volume = surface.GetComponent<Collider>();
    if (!renderer || !volume)
        throw AssetError(fmt::format("The water surface of {} by {} m lacks a mesh or a collider", Size.x, Size.y));

    // The first and last corners are diagonal opposites, so their distances are the full sides.
    // The lower limit keeps the divisions below from reaching zero. A side of 100 m is scaled by
    // 0.1 / 100 + 1 = 1.001.
    const Vec2 extent = glm::max(LevelDistances(Points[0].Position, Points[3].Position), SmallestSide);
    surface.SetLayer(Layer::Water);
    surface.SetLocalScale({Overlap / extent.x + 1.0f, 1.0f, Overlap / extent.y + 1.0f});

    Material& material = renderer->OwnMaterial();
    material.SetFloat("_PlaneWidth", extent.x);
    material.SetFloat("_PlaneHeight", extent.y);
    DescribeCorners(material);

    volume->SetTrigger(true);
    // Comes last, because the area takes the volume's world bounds once, when it is made, and its
    // wave shape from the material. Both the scale and the corner data must be set by then.
    surface.AddComponent<WaterArea>(*volume, GetPosition(), WaterShape::Of(material));
}

void WaterPlane::DescribeCorners(Material& material) const
{
    for (std::size_t corner = 0; corner < CornerCount; ++corner) {
        // Offsets from the centre, not world positions: the right top corner of a level plane of
        // 100 by 40 is (50, 0, 20).
        material.SetVector(fmt::format("_PlanePoint{}", CornerNames[corner]),
                           Vec4(Points[corner].Position - GetPosition(), 0.0f));
        material.SetFloat(fmt::format("_WaveHeight{}", CornerNames[corner]), Points[corner].WavesHeight);
    }
}

} // namespace Quarro
