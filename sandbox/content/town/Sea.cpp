/*
 * Lays the sea as a grid of square water planes around the town's origin. AddSea registers one
 * shared plane model, then tests each grid cell with HoldsWater and writes an area for those that
 * touch water, all into a single placement file. Everything depends on PlaneSize: the model, the
 * spacing of the cells and the corners of each area must agree, or gaps and overlaps appear.
 * Two-dimensional vectors here hold x and z.
 */
#include "sandbox/content/kit/Components.h"
#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/town/Island.h"
#include "sandbox/content/town/Shapes.h"
#include "sandbox/content/town/Site.h"
#include "sandbox/content/town/Town.h"

namespace Quarro::Sandbox {

namespace {

constexpr float PlaneSize = 150.0f;
constexpr float Half = PlaneSize / 2;
/// The client's own ocean planes begin one plane further out.
constexpr int LastPlane = 20;
constexpr float OceanWaveHeight = 2.0f;
constexpr float ShoreWaveHeight = 0.7f;

Model WaterPlane()
{
    constexpr int Cells = 20;
    constexpr float Cell = PlaneSize / Cells;
    constexpr float Depth = 30.0f;
    /// The collider reaches above the highest wave, and above the origin of any boat: a boat that the client places
    /// higher than that takes it for ground and is lifted onto it.
    constexpr float Freeboard = 1.0f;

    MeshBuilder mesh;
    mesh.Use("Water");
    const auto corner = [](int x, int z) { return Vec2(x, z) * Cell - Half; };
    for (int z = 0; z < Cells; ++z) {
        for (int x = 0; x < Cells; ++x)
            mesh.Floor(corner(x, z), corner(x + 1, z + 1), 0);
    }

    Model model("WaterPlane", mesh);
    model.AddMaterial({.Name = "Water",
                       .BaseColor = Shade(Palette::Water, 0.8f).WithAlpha(0.82f),
                       .Alpha = AlphaMode::Blend,
                       .Extras = {{"shader", "Quarro/Water"}}});
    model.AddComponent(Model::Root, {{"type", "MeshRenderer"}, {"castShadows", false}});
    // With these values the box runs from -30 to 1: its centre lies at (1 - 30) / 2 = -14.5 and
    // its height is 31.
    model.AddComponent(Model::Root, Components::BoxCollider({0, (Freeboard - Depth) / 2, 0},
                                                            {PlaneSize, Depth + Freeboard, PlaneSize}));
    return model;
}

// Samples 12 by 12 points about 14 apart and stops at the first wet one. The outermost lie at
// 77.9, some 3 beyond the plane's edge, so a plane is kept even if water only begins beside it.
// The harbour has its own test, because the natural height alone does not settle it.
bool HoldsWater(Vec2 center)
{
    for (const float z : Shapes::Spread(-Half - 10, Half + 10, 12)) {
        for (const float x : Shapes::Spread(-Half - 10, Half + 10, 12)) {
            const Vec2 point = center + Vec2(x, z);
            if (Island::NaturalHeight(point) < 1 || (Island::IsInHarbour(point) && point.y < Layout::QuayEdgeZ))
                return true;
        }
    }
    return false;
}

Json WaterArea(Vec2 center)
{
    Json points;
    for (const Vec2& corner : {Vec2(Half, Half), Vec2(-Half, Half), Vec2(Half, -Half), Vec2(-Half, -Half)}) {
        const Vec2 at = center + corner;
        // Clamping leaves a point unchanged only if it lies within the island's bounds, edges
        // included. Each corner is judged alone, so one plane can have calm and high corners.
        const bool isSheltered = at == glm::clamp(at, Island::Min, Island::Max);
        points.push_back({{"x", at.x},
                          {"y", Layout::SeaLevel},
                          {"z", at.y},
                          {"directionX", 0},
                          {"directionY", 0},
                          {"wavesHeight", isSheltered ? ShoreWaveHeight : OceanWaveHeight}});
    }
    return {{"flags", 1}, {"points", std::move(points)}};
}

} // namespace

void AddSea(ContentSet& content)
{
    content.AddModel("Assets/Prefabs/Water/WaterPlane_150x150.prefab", WaterPlane());

    Json areas;
    // Visits 41 by 41 cells. The last centres lie at 3000, so the planes end at 3075.
    for (int z = -LastPlane; z <= LastPlane; ++z) {
        for (int x = -LastPlane; x <= LastPlane; ++x) {
            if (const Vec2 center = Vec2(x, z) * PlaneSize; HoldsWater(center))
                areas.push_back(WaterArea(center));
        }
    }
    AddPlacementFile(content, "Sea", {{"water", std::move(areas)}});
}

} // namespace Quarro::Sandbox
