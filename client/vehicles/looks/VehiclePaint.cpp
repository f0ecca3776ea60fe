/*
 * Keeps the body materials of a vehicle in two groups, one for each body colour, and decides what
 * picture and colour they show. The vehicle's set-up event swaps a material for a copy and adds it
 * to its group, and the removal event takes it out again, so later changes reach just the panels
 * in use. A colour goes on at once, while a paint job waits for its picture and then recoats both
 * groups.
 */
#include "client/vehicles/looks/VehiclePaint.h"

#include "client/vehicles/BaseVehicle.h"
#include "client/vehicles/looks/VehicleColors.h"
#include "client/world/models/MaterialUtils.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"

namespace Quarro::Vehicles {

using Data::VisualComponentType;

VehiclePaint::VehiclePaint(Controllers::BaseVehicle& vehicle)
{
    m_MaterialEvents.push_back(vehicle.SetupMaterialEvent.Subscribe(
        [this](VisualComponentType type, std::shared_ptr<Material>& material, MeshRenderer&, int) {
            if (Group* group = GroupOf(type))
                OnMaterialSetup(*group, material);
        }));
    m_MaterialEvents.push_back(vehicle.RemoveMaterialEvent.Subscribe(
        [this](VisualComponentType type, const std::shared_ptr<Material>& material, MeshRenderer&, int) {
            if (Group* group = GroupOf(type))
                std::erase_if(group->Panels, [&](const Panel& panel) { return panel.Instance == material; });
        }));
}

void VehiclePaint::Setup(std::uint8_t firstColor, std::uint8_t secondColor)
{
    SetFirstColor(firstColor);
    SetSecondColor(secondColor);
}

void VehiclePaint::SetPaintJob(const std::string& section, const std::string& name)
{
    // A load still under way is dropped first, so that an older picture which arrives late can't
    // replace the one asked for last.
    m_PaintJobLoad.StopAll();
    m_PaintJobLoad.Start(Install(fmt::format("Assets/Textures/Vehicle Paints/{}/{}.png", section, name)));
}

void VehiclePaint::RemovePaintJob()
{
    m_PaintJobLoad.StopAll();
    m_PaintJobTexture.reset();
    CoatAll();
}

VehiclePaint::Group* VehiclePaint::GroupOf(VisualComponentType type)
{
    if (type == VisualComponentType::FirstColor)
        return &m_First;
    return type == VisualComponentType::SecondColor ? &m_Second : nullptr;
}

void VehiclePaint::OnMaterialSetup(Group& group, std::shared_ptr<Material>& material)
{
    // Written back through the reference, so that the caller gets the copy and the material it
    // came with is not recoloured.
    material = material->Instantiate();
    // The panel's own picture has to be noted before Coat runs, since that may put the paint job
    // over it.
    group.Panels.push_back({material, material->MainTexture()});
    Coat(group.Panels.back(), group);
    Utils::EnableReflections(*material);
}

void VehiclePaint::SetColor(Group& group, std::uint8_t index)
{
    // Stored as well as applied, because Coat reads it for panels that are set up later and when a
    // paint job is removed.
    group.Tint = VehicleColors::Get(index);
    for (const Panel& panel : group.Panels)
        panel.Instance->SetMainColor(group.Tint);
}

Routine VehiclePaint::Install(std::string address)
{
    if (std::shared_ptr<Texture> texture = co_await Assets::Load<Texture>(address).Loaded()) {
        m_PaintJobTexture = std::move(texture);
        CoatAll();
    }
}

void VehiclePaint::Coat(const Panel& panel, const Group& group) const
{
    panel.Instance->SetMainTexture(m_PaintJobTexture ? m_PaintJobTexture : panel.OwnTexture);
    // White leaves the paint job's picture in its own colours; the group's tint stays stored
    // meanwhile.
    panel.Instance->SetMainColor(m_PaintJobTexture ? Colors::White : group.Tint);
}

void VehiclePaint::CoatAll() const
{
    for (const Group* group : {&m_First, &m_Second}) {
        for (const Panel& panel : group->Panels)
            Coat(panel, *group);
    }
}

} // namespace Quarro::Vehicles
