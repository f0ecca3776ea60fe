/*
 * Turns pivots and meshes given in vehicle axes into a finished model. The constructor makes the
 * model, its frame node and the first materials. Each part is then moved into the axes of its own
 * node, while roles and hull shapes are collected on the side. Finishing comes last, since it
 * writes those collections into the model and gives it away.
 */
#include "sandbox/content/vehicles/VehicleModel.h"

#include "sandbox/content/kit/Components.h"
#include "sandbox/content/kit/Picture.h"

#include <array>

namespace Quarro::Sandbox {

namespace {

namespace Names = VehicleMaterials;

// Visuals() keeps this order and leaves out a material that has no slots.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> VisualTypes{{
    {Names::FirstColor, "FirstColor"},
    {Names::SecondColor, "SecondColor"},
    {Names::Windshield, "FrontGlass"},
    {Names::SideGlass, "SideGlass"},
    {Names::BackGlass, "BackGlass"},
    {Names::Plate, "LicensePlate"},
    {Names::LeftHeadLight, "HeadLeftLights"},
    {Names::RightHeadLight, "HeadRightLights"},
    {Names::BrakeLights, "BrakeLights"},
    {Names::LeftFlash, "LeftFlash"},
    {Names::RightFlash, "RightFlash"},
}};

/// A paint job is projected from the side, onto a car's length and height.
void MapPictures(MeshBuilder& mesh)
{
    // z = 2.4, y = 1.5 gives (0, 0), and z = -2.4, y = 0 gives (1, 1). x plays no part, so both
    // sides show the same strip of the picture.
    constexpr Vec2 PaintedArea{4.8f, 1.5f};
    for (const std::string_view paint : {Names::FirstColor, Names::SecondColor}) {
        mesh.Edit(paint, [&](MeshVertex& vertex) {
            vertex.Uv = Vec2(0.5f, 1) - Vec2(vertex.Position.z, vertex.Position.y) / PaintedArea;
        });
    }
    // All of a lamp's vertices share one point, the middle of its half of LitLampsPng(), so it
    // lights in one flat colour, away from the seam.
    for (const std::string_view lamp : {Names::LeftHeadLight, Names::RightHeadLight, Names::BrakeLights})
        mesh.Edit(lamp, [&](MeshVertex& vertex) { vertex.Uv = {lamp == Names::BrakeLights ? 0.75f : 0.25f, 0.5f}; });
}

void DescribeMaterials(Model& model)
{
    model.AddMaterial({.Name = std::string(Names::FirstColor), .BaseColor = Palette::Blue, .Roughness = 0.45f});
    model.AddMaterial({.Name = std::string(Names::SecondColor), .BaseColor = Palette::White, .Roughness = 0.45f});
    for (const std::string_view glass : {Names::Windshield, Names::SideGlass, Names::BackGlass}) {
        model.AddMaterial({.Name = std::string(glass),
                           .BaseColor = Shade(Palette::Glass, 0.8f).WithAlpha(0.55f),
                           .Alpha = AlphaMode::Blend,
                           .DoubleSided = true,
                           .Roughness = 0.2f});
    }
}

} // namespace

MeshBuilder& FirstColor(MeshBuilder& mesh)
{
    return mesh.Use(Names::FirstColor).Paint(Palette::Pure);
}

MeshBuilder& SecondColor(MeshBuilder& mesh)
{
    return mesh.Use(Names::SecondColor).Paint(Palette::Pure);
}

// Fixed colours share one material and differ by the pen's paint, the reverse of FirstColor().
MeshBuilder& Trim(MeshBuilder& mesh, Color color)
{
    return mesh.Use(PaintedMaterial).Paint(color);
}

MeshBuilder& Glazing(MeshBuilder& mesh, std::string_view material)
{
    return mesh.Use(material).Paint(Palette::Pure);
}

// m_Frames is made from m_Model, so it must stay declared after it in the class.
VehicleModel::VehicleModel(const FleetVehicle& vehicle)
    : m_Model(std::string(vehicle.Name)), m_OriginHeight(vehicle.OriginHeight), m_Frames(m_Model.AddNode("Frames"))
{
    DescribeMaterials(m_Model);
}

NodeId VehicleModel::AddPoint(const std::string& name, NodeId parent, Vec3 pivot, std::string_view role, Vec3 euler)
{
    // `pivot` is brought into the parent's axes, but `euler` is passed on as it is.
    const NodeId node = m_Model.AddNode(name, parent, FromVehicleAxes(parent) * Vec4(pivot, 1), Math::FromEuler(euler));
    if (!role.empty())
        m_Roles.push_back({{"type", role}, {"transform", node}});
    return node;
}

NodeId VehicleModel::AddPart(const std::string& name, NodeId parent, Vec3 pivot, const MeshBuilder& mesh,
                             std::string_view role, Vec3 euler)
{
    // The node must exist first, for InAxesOf() undoes its place and rotation. The mesh thus stays
    // where it was drawn, and turns about the pivot.
    const NodeId node = AddPoint(name, parent, pivot, role, euler);
    m_Model.AddMeshNode(name + "_mesh", node, InAxesOf(node, mesh));
    return node;
}

NodeId VehicleModel::AddHingedPart(const std::string& name, Vec3 hinge, const MeshBuilder& mesh, std::string_view role)
{
    const NodeId node = AddPart(name, m_Frames, hinge, mesh, role);
    // The mesh is found by name, so two parts must not share one.
    m_Model.AddComponent(m_Model.Find(name + "_mesh"), Components::ConvexCollider());
    return node;
}

NodeId VehicleModel::AddWheel(const std::string& name, NodeId parent, Vec3 hub, MeshId wheel, std::string_view role)
{
    const NodeId node = AddPoint(name, parent, hub, role);
    m_Model.Node(m_Model.AddNode("tyre", node)).Mesh = wheel;
    return node;
}

void VehicleModel::AddHull(const MeshBuilder& solid)
{
    // Stays in vehicle axes until Finish(), while the collider gets its own copy in the root's.
    m_Silhouette.Append(solid);
    const MeshId mesh = m_Model.AddMesh(InAxesOf(Model::Root, solid));
    m_Model.AddComponent(m_Model.AddNode("Hull"), Components::ConvexCollider(mesh));
}

Model VehicleModel::Finish() &&
{
    // Added before Visuals() reads the model, so that this mesh's slots can be listed too.
    m_Model.AddMeshNode("LOD", Model::Root, InAxesOf(Model::Root, m_Silhouette));
    AddComponent({{"type", "VehicleModelData"}, {"visuals", Visuals()}, {"transforms", m_Roles}});
    return std::move(m_Model);
}

MeshBuilder VehicleModel::InAxesOf(NodeId node, MeshBuilder mesh) const
{
    // This has to precede the move: afterwards a door's z would count from its hinge.
    MapPictures(mesh);
    const Mat4 toNode = FromVehicleAxes(node);
    mesh.Edit([&](MeshVertex& vertex) {
        vertex.Position = toNode * Vec4(vertex.Position, 1);
        // The 0 leaves out the translation, which must not act on a direction.
        vertex.Normal = toNode * Vec4(vertex.Normal, 0);
    });
    return mesh;
}

Mat4 VehicleModel::FromVehicleAxes(NodeId node) const
{
    // Read from the right: down by the origin's height into model space, then into the node's.
    // With a height of 0.5, y = 0.6 becomes 0.1, which is 0 for an unturned node at 0.1.
    return glm::inverse(m_Model.ToModelSpace(node)) * Math::Compose({0, -m_OriginHeight, 0}, {}, Vec3(1.0f));
}

Json VehicleModel::Visuals() const
{
    Json visuals = Json::array();
    for (const auto& [material, type] : VisualTypes) {
        if (const Json slots = Components::SlotsOf(m_Model, {material}); !slots.empty())
            visuals.push_back({{"type", type}, {"materials", slots}});
    }
    return visuals;
}

FileBytes LitLampsPng()
{
    // The client multiplies it by six.
    return Picture(16, 16).Fill([](Vec2 uv) { return uv.x < 0.5f ? Rgb(0x8C8678) : Rgb(0xA0100A); }).ToPng();
}

} // namespace Quarro::Sandbox
