#include "sandbox/content/town/Town.h"

#include "sandbox/content/kit/Components.h"
#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/town/Layout.h"

namespace Quarro::Sandbox {

namespace {

void AddBox(ContentSet& content, int id, const std::string& name, Vec3 center, Vec3 size, Color color)
{
    MeshBuilder mesh;
    mesh.Paint(color).Box(center, size);
    Model collision(name);
    collision.AddComponent(Model::Root, Components::BoxCollider(center, size));
    content.AddObject({.Id = id, .CollisionDistance = 300}, Model(name, mesh), collision);
}

} // namespace

void AddTown(ContentSet& content)
{
    AddBox(content, 1000, "crate", {0, 0.5f, 0}, {1, 1, 1}, Palette::Wood);
    AddBox(content, 20000, "square", {0, -1, 0}, {300, 2, 300}, Palette::Pavement);

    const Vec3 at = Layout::SquareCenter;
    const Json square{{"id", 20000}, {"interior", 0}, {"x", at.x}, {"y", at.y}, {"z", at.z},
                      {"rx", 0},     {"ry", 0},       {"rz", 0},   {"rw", 1}};
    content.AddJson("Assets/Data/Placements/Town.json", {{"inst", Json::array({square})}});
    content.AddJson("Assets/Data/Main.json", {{"placements", Json::array({"Town"})}});
    content.AddJson("Assets/Data/Roads.json", Json::array());
}

} // namespace Quarro::Sandbox
