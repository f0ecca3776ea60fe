/*
 * Builds the cube, materials, boxes and lights of the render tests and ties world points to places
 * in pictures. Boxes share the stage's one cube and differ in pose, scale and material, which lets
 * tests check batching.
 */
#include "tests/engine/render/Stage.h"

#include "engine/render/QuadMeshBuilder.h"

namespace Quarro::Testing {

std::shared_ptr<Mesh> MakeCube()
{
    auto cube = std::make_shared<Mesh>();
    {
        QuadMeshBuilder faces(*cube);
        for (const Vec3& normal : {Axis::Right, Axis::Left, Axis::Up, Axis::Down, Axis::Forward, Axis::Back}) {
            // Looking against the normal, as someone outside would, gives the face its right and
            // up. Half of each reaches from the centre to an edge.
            const Quat facing = Math::LookRotation(-normal);
            faces.Add(0.5f * normal, 0.5f * (facing * Axis::Right), 0.5f * (facing * Axis::Up), Colors::White);
        }
    }
    cube->RecalculateNormals();
    cube->RecalculateBounds();
    return cube;
}

std::shared_ptr<Material> MakeMaterial(const Color& color, std::string_view shader)
{
    auto material = std::make_shared<Material>(shader);
    material->SetMainColor(color);
    return material;
}

MeshRenderer& Stage::AddBox(const Vec3& center, const Vec3& size, std::shared_ptr<Material> material)
{
    SceneObject& box = SceneObject::Create("Box");
    box.SetLocalPosition(center);
    // The cube measures one metre, so its scale is its size.
    box.SetLocalScale(size);
    return box.AddComponent<MeshRenderer>(m_Cube, Drawable::MaterialList{std::move(material)});
}

Light& Stage::AddLight(LightKind kind, const Vec3& position, const Vec3& direction)
{
    Light& light = SceneObject::Create("Light").AddComponent<Light>();
    light.Kind = kind;
    light.Object().SetPose(position, Math::LookRotation(direction));
    return light;
}

void Stage::Look(const Vec3& from, const Vec3& at)
{
    // The two points must differ, or there is no direction to look in.
    m_Camera.Object().SetPose(from, Math::LookRotation(at - from));
}

Vec2 Stage::PlaceOf(const Vec3& world) const
{
    const Vec3 viewport = m_Camera.WorldToViewportPoint(world);
    // Viewport heights count from the bottom and pictures from the top: 0.25 becomes 0.75.
    return {viewport.x, 1.0f - viewport.y};
}

} // namespace Quarro::Testing
