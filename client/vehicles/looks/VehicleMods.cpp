/*
 * Fits tuning parts to a vehicle, one per slot, hiding the stock parts they replace.
 * AddComponent() records a numbered request and starts Load(), which checks on arrival that the
 * request still stands, clears the slot and calls Fit(). RemoveComponent() undoes any stage of
 * this, from a pending load to a fitted part. A model is listed in m_ModelToComponent from the
 * request on, but enters m_SlotToComponent and gets its Asset only when it is fitted.
 */
#include "client/vehicles/looks/VehicleMods.h"

#include "client/vehicles/BaseVehicle.h"
#include "client/world/definitions/BaseDefinition.h"
#include "client/world/definitions/DefinitionDatabase.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Quarro::Vehicles {
namespace {

using Node = Data::TransformComponentType;
using Slot = VehicleMods::Slot;

struct SlotRule {
    Slot Place;
    std::string_view Prefix;
    Node Mount;
    /// The stock part that the copy hides and stands in for.
    Node Replaces = Node::None;
};

/// The first whose prefix fits counts. Wheels go on every wheel instead of one mount.
constexpr SlotRule SlotRules[] = {
    {Slot::FrontBumper, "fbmp_", Node::Chassis, Node::FrontBumper},
    {Slot::RearBumper, "rbmp_", Node::Chassis, Node::RearBumper},
    {Slot::Exhaust, "exh_", Node::Chassis, Node::ExhaustGood},
    {Slot::Wheels, "wheel_", Node::None},
    {Slot::Hood, "bnt_", Node::BonnetUpgrade},
    {Slot::Roof, "rf_", Node::RoofUpgrade},
    {Slot::Spoiler, "spl_", Node::SpoilerUpgrade},
    {Slot::RightSideSkirt, "wg_r", Node::WingRightUpgrade},
    {Slot::LeftSideSkirt, "wg_", Node::WingLeftUpgrade},
    {Slot::None, "", Node::Chassis},
};

/// What makes a new wheel as wide and as tall as the stock one; 1 where either has no size.
Vec3 WheelScale(const MeshRenderer* stock, const MeshRenderer* copy)
{
    if (!stock || !copy)
        return Vec3(1.0f);
    // Depth takes the height ratio as well, which keeps the wheel round. A stock wheel of (0.3,
    // 0.8, 0.8) and a copy of (0.25, 1.0, 1.0) give (1.2, 0.8, 0.8).
    const Vec3 ratio = stock->LocalBounds().Size() / copy->LocalBounds().Size();
    const Vec3 scale(ratio.x, ratio.y, ratio.y);
    // A copy without size divides by zero and fails the finite test; a stock wheel without size
    // gives 0 and fails the others.
    return Math::IsFinite(scale) && scale.x > 0.0f && scale.y > 0.0f ? scale : Vec3(1.0f);
}

} // namespace

Slot VehicleMods::SlotOf(std::string_view name)
{
    // The last rule has an empty prefix and fits every name, so the search cannot run off the end.
    // "wg_r" has to stand before "wg_", which would catch right skirts too. Names without a known
    // prefix all share Slot::None and so displace one another.
    return std::ranges::find_if(SlotRules, [&](const SlotRule& rule) { return name.starts_with(rule.Prefix); })->Place;
}

void VehicleMods::AddComponent(int model)
{
    const Definitions::BaseDefinition* definition = Definitions::DefinitionDatabase::Get(model);
    // A model that is fitted or still loading is not requested twice.
    if (!definition || m_ModelToComponent.contains(model))
        return;

    // The entry must exist before the load starts, because Load() gives up when it finds none.
    ComponentData& component = m_ModelToComponent[model];
    component.Place = SlotOf(definition->Name);
    component.Request = ++m_Requests;
    m_Loads.Start(Load(model, component.Request, definition->PrefabAssetPath));
}

void VehicleMods::RemoveComponent(int model)
{
    // Taking the entry out first also cancels a pending load, which will no longer find its
    // request.
    const auto entry = m_ModelToComponent.extract(model);
    if (!entry)
        return;

    const ComponentData& component = entry.mapped();
    for (const ComponentObjectData& copy : component.Objects) {
        m_Vehicle.RemoveMaterials(copy.Visuals);
        if (!copy.Object)
            continue;
        // It lingers until the end of the frame, and the next wheel must not take it for a stock part.
        copy.Object->SetParent(nullptr);
        copy.Object->Destroy();
    }
    for (const Handle<SceneObject>& stock : component.DefaultComponents) {
        if (stock)
            stock->SetActive(true);
    }
    // Only a fitted part owns its slot. One that was still loading must not free the slot that
    // another part holds.
    if (component.Asset)
        m_SlotToComponent.erase(component.Place);
}

bool VehicleMods::IsFitted(int model) const
{
    const auto entry = m_ModelToComponent.find(model);
    return entry != m_ModelToComponent.end() && entry->second.Asset;
}

Routine VehicleMods::Load(int model, std::uint64_t request, std::string address)
{
    std::shared_ptr<Template> asset = co_await Assets::Load<Template>(address).Loaded();
    const auto entry = m_ModelToComponent.find(model);
    // The number tells apart two requests for one model. If it is added, removed and added again,
    // the first load finds request 2 instead of its own 1 and stops.
    if (entry == m_ModelToComponent.end() || entry->second.Request != request)
        co_return;

    // A part that was asked for later keeps the slot, even if it was quicker to load.
    ComponentData& component = entry->second;
    const auto rival = m_SlotToComponent.find(component.Place);
    const bool hasRival = rival != m_SlotToComponent.end();
    // The at() finds its entry because RemoveComponent() clears a fitted model from both maps.
    if (!asset || (hasRival && m_ModelToComponent.at(rival->second).Request > request)) {
        // This part has no Asset yet, so its removal just forgets the request and leaves the slot
        // alone. The model can then be asked for again.
        RemoveComponent(model);
        co_return;
    }

    // The old part goes before the new one is fitted, so that its stock parts are visible again
    // and its copies are off the mounts when Fit() looks at them.
    if (hasRival)
        RemoveComponent(rival->second);
    m_SlotToComponent[component.Place] = model;
    component.Asset = std::move(asset);
    Fit(component);
}

void VehicleMods::Fit(ComponentData& component)
{
    const SlotRule& rule = *std::ranges::find(SlotRules, component.Place, &SlotRule::Place);
    if (component.Place == Slot::Wheels) {
        for (const Node type : Data::VehicleModelData::WheelsComponentTypes) {
            if (SceneObject* wheel = NodeOf(type))
                FitWheel(component, *wheel);
        }
    } else if (SceneObject* mount = NodeOf(rule.Mount)) {
        SceneObject* stock = NodeOf(rule.Replaces);
        // Noted so that RemoveComponent() can show it again. Without a stock part, the copy sits
        // at the mount itself.
        if (stock)
            component.DefaultComponents.emplace_back(stock);
        CreateCopy(component, *mount, stock ? *stock : *mount);
    }

    for (const Handle<SceneObject>& stock : component.DefaultComponents)
        stock->SetActive(false);
}

void VehicleMods::FitWheel(ComponentData& component, SceneObject& wheel)
{
    // The children are collected and the stock wheel is measured before the copy joins the same
    // parent. Otherwise the copy would be hidden along with the stock parts and might be measured
    // against itself.
    component.DefaultComponents.insert(component.DefaultComponents.end(), wheel.Children().begin(),
                                       wheel.Children().end());
    const auto* stock = wheel.GetComponentInTree<MeshRenderer>();
    SceneObject& copy = CreateCopy(component, wheel, wheel);
    copy.SetLocalScale(WheelScale(stock, copy.GetComponentInTree<MeshRenderer>()));
}

SceneObject& VehicleMods::CreateCopy(ComponentData& component, SceneObject& mount, const SceneObject& place)
{
    SceneObject& copy = component.Asset->Instantiate(&mount);
    ComponentObjectData& data = component.Objects.emplace_back(ComponentObjectData{&copy});
    // The list is kept with the copy, because RemoveComponent() hands the same one back to the
    // vehicle.
    Data::VehicleModelData::GetMaterials(copy, data.Visuals);
    m_Vehicle.SetupMaterials(data.Visuals);

    // The copy hangs under the mount but stands where the replaced part is, such as a bumper under
    // the chassis.
    copy.SetPosition(place.Position());
    for (SceneObject* child : copy.Children())
        child->ForEachInTree([](SceneObject& node) { node.SetLocalPose({}, {}); });
    return copy;
}

// Gives null for None and for a node that this vehicle's model lacks, so callers can skip parts
// that do not exist.
SceneObject* VehicleMods::NodeOf(Node type) const
{
    const auto& nodes = m_Vehicle.ModelData().TransformsMap;
    const auto node = nodes.find(type);
    return type == Node::None || node == nodes.end() ? nullptr : node->second.Get();
}

} // namespace Quarro::Vehicles
