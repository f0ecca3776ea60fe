/*
 * Checks the two traces that tyres leave: skid marks, built as strips of quads in one mesh, and
 * dust, raised by a particle system on soft ground. The mark tests feed points straight to the
 * mesh and read back its vertices, while the dust test drives a whole car over ground with a grass
 * material.
 */
#include "client/vehicles/effects/TireEffects.h"

#include "client/vehicles/effects/TireMarksMesh.h"
#include "client/world/configs/GroundMaterial.h"
#include "client/world/models/GroundMaterialPreset.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/vehicles/Tuning.h"
#include "tests/client/vehicles/VehicleFixture.h"

namespace Quarro::Testing {
namespace {

using Vehicles::TireMarksMesh;

class TireMarks : public RuntimeFixture {
protected:
    // Passing the index returned by the previous call continues that strip, and NoMark begins a
    // new one.
    TireMarksMesh::MarkIndex Mark(float x, float z, TireMarksMesh::MarkIndex last, float skid = 1.0f)
    {
        return m_Marks.AddMark({x, 0, z}, Axis::Up, 0.8f, skid, 0.2f, last);
    }

    // Has to be declared before the mesh reference below, which is initialised from it.
    TireMarksMesh& m_Marks = SceneObject::Create("Marks").AddComponent<TireMarksMesh>(nullptr);
    const Mesh& m_Mesh = *m_Marks.Object().GetComponent<MeshRenderer>()->SharedMesh();
};

TEST_F(TireMarks, AStripGrowsInStepsAndBreaksWhenItIsTooFaint)
{
    const auto first = Mark(50, 0, TireMarksMesh::NoMark);
    // A step of 0.09 is too short for a new mark, so the same index comes back and the strip can
    // go on from it.
    EXPECT_EQ(Mark(50, 0.09f, first), first);
    const auto second = Mark(50, 1, first, 0.5f);
    EXPECT_EQ(Mark(50, 2, second, 0.12f), TireMarksMesh::NoMark);
    RunFrames();

    // The width of 0.2 reaches 0.1 to each side of x = 50, and the strip lies 0.01 above the
    // ground. It ends at z = 1, so the faint point at z = 2 added nothing.
    EXPECT_THAT(m_Mesh.LocalBounds.Min, IsNear(Vec3(49.9f, 0.01f, 0)));
    EXPECT_THAT(m_Mesh.LocalBounds.Max, IsNear(Vec3(50.1f, 0.01f, 1)));
    // Opacity is the base of 0.8 times the skid: 0.8 * 1 at the first mark and 0.8 * 0.5 at the
    // second.
    EXPECT_FLOAT_EQ(m_Mesh.Colors[1].a, 0.8f);
    EXPECT_FLOAT_EQ(m_Mesh.Colors[2].a, 0.4f);
    const auto corner = [&](int index) { return m_Mesh.Positions[m_Mesh.Indices[index]]; };
    // The cross product of two edges points up, so the triangle faces up from the ground.
    EXPECT_GT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0.0f);
}

TEST_F(TireMarks, AnEndlessSkidKeepsItsSizeAndAStripThatWasOverwrittenStartsAnew)
{
    auto parked = Mark(-50, 0, TireMarksMesh::NoMark);
    auto skidding = TireMarksMesh::NoMark;
    for (int metre = 0; metre <= 3000; ++metre)
        skidding = Mark(0, static_cast<float>(metre), skidding);
    RunFrames();
    // The mesh holds 1024 quads of four vertices. With one quad per metre, only the last 1024
    // metres remain.
    EXPECT_EQ(m_Mesh.Positions.size(), 4096u);
    EXPECT_FLOAT_EQ(m_Mesh.LocalBounds.Min.z, 3000.0f - 1024.0f);

    // The quad count is past the capacity, so the old index no longer counts and this point merely
    // begins a strip. The 3001 skid points made quads 0 to 2999, so the next call draws quad 3000,
    // in slot 3000 % 1024 = 952. Its first edge lies at z = 2500; a strip that had continued would
    // begin at z = 0.
    parked = Mark(-50, 2500, parked);
    Mark(-50, 2501, parked);
    const std::size_t newest = std::size_t{3000 % 1024} * 4;
    EXPECT_THAT(m_Mesh.Positions[newest], IsNear(Vec3(-50.1f, 0.01f, 2500)));
    EXPECT_THAT(m_Mesh.Positions[newest + 1], IsNear(Vec3(-49.9f, 0.01f, 2500)));
}

using TireDust = VehicleFixture;

TEST_F(TireDust, SoftGroundRaisesDustAtSpeedFromOneSystemAndNoneAtRest)
{
    Sandbox::ContentSet surfaces;
    Sandbox::AddSurfaces(surfaces);
    for (const auto& [address, bytes] : surfaces.Assets())
        m_Content.Add(address, bytes);
    m_Ground.Object().AddComponent<Data::GroundMaterialPreset>().GroundMaterial =
        Assets::Load<Configs::GroundMaterial>("Assets/Configs/Surfaces/Grass.asset").GetBlocking();
    SceneObject& effects = SceneObject::Create("Tire Effects").AddComponent<Vehicles::TireEffects>().Object();

    TakeWheel(Spawn(Fleet::Saloon));
    RunSeconds(3.0f);
    const std::vector<ParticleSystem*> systems = effects.GetComponentsInTree<ParticleSystem>();
    // The four wheels share one system.
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_EQ(systems[0]->ParticleCount(), 0u);

    Press(Key::W);
    RunSeconds(8.0f);
    // Eight seconds of driving must raise more than 80 particles, but the count stays below 200,
    // so old ones have to disappear.
    EXPECT_THAT(systems[0]->ParticleCount(), testing::AllOf(testing::Gt(80u), testing::Lt(4u * 10u * 5u)));
}

} // namespace
} // namespace Quarro::Testing
