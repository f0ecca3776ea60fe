/*
 * Turns a finished MapPiece into two models, one to be drawn and one to collide with. Builders
 * fill the piece's meshes, boxes and lamps through AddSolid, Block and direct access; ToModel and
 * ToCollision then read it without changing it. Window panes pick their night tone by pointing
 * into a small picture with WindowUv, so that picture and the WindowTone enum have to agree.
 */
#include "sandbox/content/town/MapPiece.h"

#include "sandbox/content/kit/Components.h"
#include "sandbox/content/kit/Picture.h"

#include <array>

namespace Quarro::Sandbox {

namespace {

constexpr int ToneCount = static_cast<int>(WindowTone::Count);

/// A column for each tone, brighter in its upper row, where a room's lamp hangs.
FileBytes WindowTonesPng()
{
    // Indexed by WindowTone, so the order has to follow the enum: Dark, Warm, Amber, Dim, Cool.
    static constexpr std::array<Color, ToneCount> Tones{Rgb(0x000000), Rgb(0xFFE2A8), Rgb(0xFFBE70), Rgb(0xA8794A),
                                                        Rgb(0xC4DAF0)};
    const auto toneAt = [](Vec2 uv) {
        return Shade(Tones[static_cast<int>(uv.x * ToneCount)], uv.y < 0.5f ? 1 : 0.74f);
    };
    return Picture(ToneCount, 2).Fill(toneAt).ToPng();
}

void DescribeMaterials(Model& model)
{
    model.AddMaterial({.Name = std::string(WindowMaterial),
                       .Emission = Palette::Pure,
                       .Roughness = 0.45f,
                       .EmissionPng = WindowTonesPng(),
                       .Extras = {{"keywords", Json::array({"_REFLECTIONS"})}}});
    model.AddMaterial({.Name = std::string(BulbMaterial), .Emission = Palette::Lamplight});
}

/// The game sets the heights of a map object's levels itself, so the distance is chosen through the group's size.
void AddLevelsOfDetail(Model& model, const MapPiece& piece)
{
    /// The first of four levels ends this many times the group's size away.
    constexpr float FirstLevelReach = 1.9f;
    const NodeId near = model.AddMeshNode("Near", Model::Root, piece.Mesh);
    const NodeId far = model.AddMeshNode("Far", Model::Root, piece.FarMesh);

    Json levels;
    // Each halving of the height doubles the distance, so the levels end at one, two, four and
    // eight times NearDistance. Only the first shows the near mesh, since the list is still empty
    // when it is chosen. A NearDistance of 95 gives a size of 50, and 50 times 1.9 is 95 again.
    for (const double height : {0.32, 0.16, 0.08, 0.04})
        levels.push_back({{"height", height}, {"nodes", Json::array({levels.empty() ? near : far})}});
    model.AddComponent(Model::Root,
                       {{"type", "LodGroup"}, {"size", piece.NearDistance / FirstLevelReach}, {"levels", levels}});
}

void AddNightLights(Model& model, const std::vector<Vec3>& lamps)
{
    // Starts as an array so that a piece with windows but no lamps gets an empty list, not null.
    Json lights = Json::array();
    for (const Vec3& position : lamps) {
        // Pitched by 90 degrees so that the spot shines straight down.
        const NodeId node = model.AddNode("Lamp", Model::Root, position, Math::FromEuler(90, 0, 0));
        model.AddComponent(node, {{"type", "Light"},
                                  {"kind", "spot"},
                                  {"color", JsonOf(Palette::Lamplight)},
                                  {"intensity", 9},
                                  {"range", 18},
                                  {"spotAngle", 150},
                                  {"innerSpotAngle", 60}});
        lights.push_back(node);
    }
    // Ties the glowing materials and the lamps together in one component; a model that uses
    // neither material gets none.
    if (const Json slots = Components::SlotsOf(model, {WindowMaterial, BulbMaterial}); !slots.empty())
        model.AddComponent(Model::Root, {{"type", "LightModelData"}, {"materials", slots}, {"lights", lights}});
}

} // namespace

Vec2 WindowUv(WindowTone tone, float down)
{
    // Aims at the middle of the tone's column and, at the pane's top and bottom, at the middles of
    // the two rows, which keeps neighbouring tones from bleeding in. Amber at the top is (2.5 / 5,
    // 0.25).
    return {(static_cast<float>(tone) + 0.5f) / ToneCount, Math::Lerp(0.25f, 0.75f, down)};
}

void MapPiece::AddSolid(const MeshBuilder& shapes)
{
    Mesh.Append(shapes);
    FarMesh.Append(shapes);
    Solid.Append(shapes);
}

void MapPiece::Block(Vec3 corner, Vec3 opposite)
{
    // The midpoint and the absolute difference let the two corners be given in any order.
    Colliders.push_back(Components::BoxCollider((corner + opposite) / 2.0f, glm::abs(opposite - corner)));
}

Model MapPiece::ToModel() const
{
    Model model(Name);
    if (NearDistance == 0)
        model.Node(Model::Root).Mesh = model.AddMesh(Mesh);
    else
        AddLevelsOfDetail(model, *this);

    // Only nodes that hold a mesh are told not to cast shadows, which covers both the near and the
    // far one.
    for (NodeId node = 0; node < std::ssize(model.Nodes()); ++node) {
        if (Kind == PieceKind::Ground && model.Node(node).Mesh)
            model.AddComponent(node, {{"type", "MeshRenderer"}, {"castShadows", false}});
    }
    DescribeMaterials(model);
    // Has to follow the meshes, because it looks up which of the model's material slots glow.
    AddNightLights(model, Lamps);
    return model;
}

std::optional<Model> MapPiece::ToCollision() const
{
    // Without triangles or boxes there is nothing to collide with, and IsSoft alone does not make
    // a collision model.
    if (Solid.IsEmpty() && Colliders.empty())
        return std::nullopt;

    Model collision(Name);
    if (!Solid.IsEmpty())
        collision.AddComponent(Model::Root, Components::MeshCollider(collision.AddMesh(Solid)));
    for (const Json& collider : Colliders)
        collision.AddComponent(Model::Root, collider);
    if (IsSoft) {
        collision.AddComponent(
            Model::Root, {{"type", "GroundMaterialPreset"}, {"groundMaterial", "Assets/Configs/Surfaces/Grass.asset"}});
    }
    return collision;
}

} // namespace Quarro::Sandbox
