#pragma once

#include "sandbox/content/kit/Model.h"
#include "sandbox/content/vehicles/Fleet.h"

#include <string>
#include <string_view>

namespace Quarro::Sandbox {

/// The materials that the client paints, tints, lights or letters, by the names it knows them by.
namespace VehicleMaterials {
inline constexpr std::string_view FirstColor = "First Color";
inline constexpr std::string_view SecondColor = "Second Color";
inline constexpr std::string_view Windshield = "lob_steklo";
inline constexpr std::string_view SideGlass = "pered_steklo";
inline constexpr std::string_view BackGlass = "zad_steklo";
inline constexpr std::string_view Plate = "dm_no";
inline constexpr std::string_view LeftHeadLight = "Head Left Lights";
inline constexpr std::string_view RightHeadLight = "Head Right Lights";
inline constexpr std::string_view BrakeLights = "Brake Lights";
inline constexpr std::string_view LeftFlash = "leftflash";
inline constexpr std::string_view RightFlash = "rightflash";
} // namespace VehicleMaterials

/// Sets the pen to the server's first or second colour, or to a fixed one.
MeshBuilder& FirstColor(MeshBuilder& mesh);
MeshBuilder& SecondColor(MeshBuilder& mesh);
MeshBuilder& Trim(MeshBuilder& mesh, Color color);
MeshBuilder& Glazing(MeshBuilder& mesh, std::string_view material);

/// A vehicle's template while it is being built. Every point and mesh is given in the same axes, whichever part it
/// belongs to: +z ahead, and y = 0 on the ground (a boat's on the waterline).
class VehicleModel {
public:
    explicit VehicleModel(const FleetVehicle& vehicle);

    /// The parent of everything that is drawn.
    NodeId Frames() const { return m_Frames; }

    /// A node without a shape. `role` is its type in the model data, if it has one.
    NodeId AddPoint(const std::string& name, NodeId parent, Vec3 pivot, std::string_view role = {}, Vec3 euler = {});
    /// A pivot with the mesh as its child.
    NodeId AddPart(const std::string& name, NodeId parent, Vec3 pivot, const MeshBuilder& mesh,
                   std::string_view role = {}, Vec3 euler = {});
    /// A door, bonnet or boot, which needs a shape of its own to swing with.
    NodeId AddHingedPart(const std::string& name, Vec3 hinge, const MeshBuilder& mesh, std::string_view role);
    /// `wheel` comes from `AddWheelMesh`.
    NodeId AddWheel(const std::string& name, NodeId parent, Vec3 hub, MeshId wheel, std::string_view role = {});
    /// A mesh centred on its own origin, for several wheels to share.
    MeshId AddWheelMesh(MeshBuilder mesh) { return m_Model.AddMesh(std::move(mesh)); }
    /// A convex collider. Together these are also what is drawn from far away.
    void AddHull(const MeshBuilder& solid);
    /// On the root.
    void AddComponent(Json component) { m_Model.AddComponent(Model::Root, std::move(component)); }

    Model Finish() &&;

private:
    MeshBuilder InAxesOf(NodeId node, MeshBuilder mesh) const;
    Mat4 FromVehicleAxes(NodeId node) const;
    Json Visuals() const;

    Model m_Model;
    float m_OriginHeight;
    NodeId m_Frames;
    MeshBuilder m_Silhouette;
    Json m_Roles = Json::array();
};

/// The picture that the client lays over lit lamps: white on its left for head lights, red on its right for brakes.
FileBytes LitLampsPng();

} // namespace Quarro::Sandbox
