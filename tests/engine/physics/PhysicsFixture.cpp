/*
 * Builds the blocks, meshes and crates that the physics tests are made of, and advances the
 * simulation by a number of physics steps. The builders give each shape a scene object of its own
 * and return the component, through which a test reaches the object. Mesh shapes are centred on
 * their object, so moving, turning or scaling the object acts about the middle.
 */
#include "tests/engine/physics/PhysicsFixture.h"

namespace Quarro::Testing {
namespace {

MeshCollider& AddMesh(Vec3 position, const std::vector<Vec3>& vertices, const std::vector<std::uint32_t>& indices)
{
    SceneObject& object = SceneObject::Create("Mesh");
    object.SetPosition(position);
    auto& collider = object.AddComponent<MeshCollider>();
    collider.SetSharedMesh(std::make_shared<CollisionMesh>(vertices, indices));
    return collider;
}

} // namespace

BoxCollider& AddBlock(Vec3 center, Vec3 size)
{
    SceneObject& object = SceneObject::Create("Block");
    object.SetPosition(center);
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
}

MeshCollider& AddMeshBlock(Vec3 center, Vec3 size)
{
    std::vector<Vec3> corners;
    corners.reserve(8);
    // The bits of i pick the corner: bit 0 is x, bit 1 is y and bit 2 is z. Corner 5 is thus (0.5,
    // -0.5, 0.5) * size.
    for (int i = 0; i < 8; ++i)
        corners.push_back((Vec3(i & 1, (i >> 1) & 1, (i >> 2) & 1) - 0.5f) * size);
    // The triples depend on that numbering and are wound so that the faces point outwards. Queries
    // pass over back faces by default, so the winding matters.
    return AddMesh(center, corners, {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                     2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
}

MeshCollider& AddMeshGround(Vec3 center, float side, int cells)
{
    const auto row = static_cast<std::uint32_t>(cells + 1);
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t z = 0; z < row; ++z) {
        for (std::uint32_t x = 0; x < row; ++x) {
            vertices.push_back((Vec3(x, 0, z) / static_cast<float>(cells) - Vec3(0.5f, 0.0f, 0.5f)) * side);
            // The last row and column only close the quads before them. With 2 cells a row has 3
            // vertices, and corner 4 gives the triangles 4, 7, 5 and 5, 7, 8.
            if (const std::uint32_t corner = z * row + x; x + 1 < row && z + 1 < row)
                indices.insert(indices.end(),
                               {corner, corner + row, corner + 1, corner + 1, corner + row, corner + row + 1});
        }
    }
    return AddMesh(center, vertices, indices);
}

RigidBody& AddCrate(Vec3 center, Vec3 size)
{
    return AddBlock(center, size).Object().AddComponent<RigidBody>();
}

void PhysicsFixture::RunSteps(int count)
{
    // Steps are counted, not frames, since a frame need not run exactly one step.
    const std::uint64_t last = Time::Step() + static_cast<std::uint64_t>(count);
    while (Time::Step() < last)
        RunFrames();
}

} // namespace Quarro::Testing
