/*
 * Sorts the material slots and objects of a vehicle model by role, from one of two sources. For
 * templates, the reader turns role names and node references into values once, and the factory it
 * returns binds them to the nodes of each instance. For a model without such a list, GetMaterials
 * walks the mesh renderers and derives the roles from the materials' names, giving entries of the
 * same shape. The door and seat functions need no instance and work from the enum values and the
 * vehicle type alone.
 */
#include "client/world/models/VehicleModelData.h"

#include "engine/assets/ComponentReaders.h"
#include "engine/assets/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace Quarro::Data {
namespace {

constexpr std::string_view VisualNames[] = {"None",           "FirstColor",      "SecondColor", "BrakeLights",
                                            "HeadLeftLights", "HeadRightLights", "FrontGlass",  "SideGlass",
                                            "BackGlass",      "LicensePlate",    "LeftFlash",   "RightFlash"};

constexpr std::string_view TransformNames[] = {"None",
                                               "Chassis",
                                               "LeftFrontDoor",
                                               "RightFrontDoor",
                                               "LeftRearDoor",
                                               "RightRearDoor",
                                               "FrontSeat",
                                               "BackSeat",
                                               "Exhaust",
                                               "ExhaustGood",
                                               "Bonnet",
                                               "Boot",
                                               "LeftFrontWheel",
                                               "RightFrontWheel",
                                               "LeftBackWheel",
                                               "RightBackWheel",
                                               "LeftMiddleWheel",
                                               "RightMiddleWheel",
                                               "FrontWheel",
                                               "RearWheel",
                                               "Misc",
                                               "Hookup",
                                               "HeadLights",
                                               "TailLights",
                                               "SpoilerUpgrade",
                                               "WingLeftUpgrade",
                                               "WingRightUpgrade",
                                               "RoofUpgrade",
                                               "BonnetUpgrade",
                                               "FrontBumper",
                                               "FrontBumperGood",
                                               "FrontBumperDamaged",
                                               "RearBumper",
                                               "RearBumperGood",
                                               "RearBumperDamaged",
                                               "ExtraHeadLights",
                                               "ExtraTailLights"};

// The name tables follow the order of their enums. These checks compare only the sizes, 11 + 1 for
// the 12 names here and 36 + 1 for the 37 below, so two swapped names would pass. When an
// enumerator is appended, its name goes at the end of the table and the check has to use the new
// last enumerator.
static_assert(std::size(VisualNames) == static_cast<std::size_t>(VisualComponentType::RightFlash) + 1);
static_assert(std::size(TransformNames) == static_cast<std::size_t>(TransformComponentType::ExtraTailLights) + 1);

using MaterialRole = std::pair<std::string_view, VisualComponentType>;

constexpr MaterialRole RolesByName[] = {
    {"First Color", VisualComponentType::FirstColor},   {"First Color Texture", VisualComponentType::FirstColor},
    {"Second Color", VisualComponentType::SecondColor}, {"Second Color Texture", VisualComponentType::SecondColor},
    {"Brake Lights", VisualComponentType::BrakeLights}, {"lob_steklo", VisualComponentType::FrontGlass},
    {"pered_steklo", VisualComponentType::SideGlass},   {"zad_steklo", VisualComponentType::BackGlass},
    {"dm_no", VisualComponentType::LicensePlate},       {"leftflash", VisualComponentType::LeftFlash},
    {"rightflash", VisualComponentType::RightFlash},
};

// Matched by their beginning, so a material may carry any suffix: both "Remap" and "Remap 2" count
// as the first colour.
constexpr MaterialRole RolesByPrefix[] = {
    {"Remap", VisualComponentType::FirstColor},
    {"Head Left Lights", VisualComponentType::HeadLeftLights},
    {"Head Right Lights", VisualComponentType::HeadRightLights},
};

// Whole names are tried before prefixes, and the first match wins. The comparison is exact and
// heeds case: "Head Left Lights 2" gets its role by prefix, but "Brake Lights 2" matches neither
// table and gives None, which GetMaterials takes as a slot to leave out.
VisualComponentType RoleOf(const Material& material)
{
    for (const auto& [name, role] : RolesByName) {
        if (material.Name == name)
            return role;
    }
    for (const auto& [prefix, role] : RolesByPrefix) {
        if (material.Name.starts_with(prefix))
            return role;
    }
    return VisualComponentType::None;
}

// Finds the first entry with this role or appends an empty one, so a role gets no second entry
// from here. The reference points into the vector and may dangle after the next append, so use it
// at once, as GetMaterials does.
VisualComponentData& EntryOf(VisualComponentType role, std::vector<VisualComponentData>& visuals)
{
    const auto found = std::ranges::find(visuals, role, &VisualComponentData::Type);
    return found != visuals.end() ? *found : visuals.emplace_back(role);
}

ComponentFactory Read(const ComponentSource& source)
{
    // Kept in the order of the source and not merged: a role listed twice gives two entries in
    // Visuals.
    std::vector<std::pair<VisualComponentType, SlotList>> visuals;
    for (const Fields& visual : source.List("visuals"))
        visuals.emplace_back(visual.GetEnum<VisualComponentType>("type", VisualNames), SlotList(source, visual));

    std::vector<std::pair<TransformComponentType, int>> parts;
    for (const Fields& part : source.List("transforms"))
        parts.emplace_back(part.GetEnum<TransformComponentType>("type", TransformNames),
                           source.NodeAt(part.At("transform")));

    // The lists are captured by copy because the factory runs after this function has returned.
    // They hold node indices and no objects, so one factory can serve many instances, each with
    // its own nodes.
    return [visuals, parts](SceneObject& object, const TemplateNodes& nodes) {
        VehicleModelData& data = object.AddComponent<VehicleModelData>();
        for (const auto& [type, slots] : visuals)
            data.Visuals.push_back({type, slots.In(nodes)});
        for (const auto& [type, node] : parts)
            data.Transforms.push_back({type, &nodes[node]});
    };
}

} // namespace

void VehicleModelData::RegisterReader()
{
    ComponentReaders::Add("VehicleModelData", &Read, ComponentStage::Link);
}

int VehicleModelData::GetDoorIndex(TransformComponentType type)
{
    // Relies on the four doors standing side by side in the enum, from LeftFrontDoor at 2 to
    // RightRearDoor at 5. RightRearDoor thus gives 5 - 2 = 3, and a value put between them would
    // shift the indices.
    if (type < TransformComponentType::LeftFrontDoor || type > TransformComponentType::RightRearDoor)
        return -1;
    return static_cast<int>(type) - static_cast<int>(TransformComponentType::LeftFrontDoor);
}

std::uint8_t VehicleModelData::GetSeatIndex(Definitions::VehicleType vehicleType, TransformComponentType componentType)
{
    using enum Definitions::VehicleType;
    // Elsewhere the model marks the right-hand seat of each row, and the left one is its mirror image.
    const bool isSingleFile =
        vehicleType == Motorbike || vehicleType == Quad || vehicleType == Bike || vehicleType == Boat;

    // Where seats stand one behind the other the front is 0 and the back 1. Otherwise each row
    // takes two numbers, left before right, so the marked right-hand seats are 1 and 3, and their
    // mirrored neighbours 0 and 2.
    if (componentType == TransformComponentType::FrontSeat)
        return isSingleFile ? 0 : 1;
    if (componentType == TransformComponentType::BackSeat)
        return isSingleFile ? 1 : 3;
    return NoSeat;
}

// Slots are added to what `visuals` already holds, so a second call with the same vector and model
// lists them twice. Two renderers that each have a "First Color" material end up as two slots in a
// single FirstColor entry.
void VehicleModelData::GetMaterials(SceneObject& target, std::vector<VisualComponentData>& visuals)
{
    for (MeshRenderer* const renderer : target.GetComponentsInTree<MeshRenderer>()) {
        const Drawable::MaterialList& materials = renderer->SharedMaterials();
        for (std::size_t slot = 0; slot < materials.size(); ++slot) {
            // A slot can be empty, and it is then treated like a material without a role. The slot
            // number is still counted, so the recorded index stays the one the renderer uses.
            const VisualComponentType role = materials[slot] ? RoleOf(*materials[slot]) : VisualComponentType::None;
            if (role != VisualComponentType::None)
                EntryOf(role, visuals).Materials.push_back({renderer, static_cast<int>(slot)});
        }
    }
}

} // namespace Quarro::Data
