/*
 * Tints the glass of a vehicle by swapping the main picture of its materials for a single coloured
 * pixel and setting their opacity. The vehicle's material events fill and empty the list of panes
 * for each kind of window, and each pane remembers the look it came with. Every change, whether a
 * new pane, a tint or a return to the default, ends in Glaze, which works out the look afresh from
 * the window's stored state.
 */
#include "client/vehicles/looks/VehicleWindows.h"

#include "client/vehicles/BaseVehicle.h"
#include "client/world/models/MaterialUtils.h"
#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"

namespace Quarro::Vehicles {
namespace {

using Data::VisualComponentType;

constexpr float TintBrightness = 0.5f;

WindowType WindowOf(VisualComponentType type)
{
    switch (type) {
    case VisualComponentType::FrontGlass:
        return WindowType::Windshield;
    case VisualComponentType::SideGlass:
        return WindowType::FrontSide;
    case VisualComponentType::BackGlass:
        return WindowType::Back;
    default:
        // Stands for "not glass": Find turns it into null, so the event handlers leave such
        // materials alone.
        return WindowType::MaxWindows;
    }
}

std::shared_ptr<Texture> MakeTint(const Color& color)
{
    const auto toByte = [](float channel) {
        // Halved, clamped and scaled to a byte: a channel of 0.8 becomes 0.4 and is stored as 102,
        // and one above 2 stops at 255.
        return static_cast<std::uint8_t>(Math::RoundToInt(255.0f * Math::Clamp01(channel * TintBrightness)));
    };
    auto tint = std::make_shared<Texture>(1, 1);
    tint->Pixels = {toByte(color.R), toByte(color.G), toByte(color.B), 255};
    return tint;
}

} // namespace

VehicleWindows::VehicleWindows(Controllers::BaseVehicle& vehicle)
{
    m_MaterialEvents.push_back(vehicle.SetupMaterialEvent.Subscribe(
        [this](VisualComponentType type, std::shared_ptr<Material>& material, MeshRenderer&, int) {
            if (WindowData* window = Find(WindowOf(type)))
                OnMaterialSetup(*window, material);
        }));
    m_MaterialEvents.push_back(vehicle.RemoveMaterialEvent.Subscribe(
        [this](VisualComponentType type, const std::shared_ptr<Material>& material, MeshRenderer&, int) {
            if (WindowData* window = Find(WindowOf(type)))
                std::erase_if(window->Panes, [&](const Pane& pane) { return pane.Instance == material; });
        }));
}

void VehicleWindows::SetColor(WindowType type, const Color& color)
{
    if (WindowData* window = Find(type)) {
        window->Tint = MakeTint(color);
        window->Opacity = color.A;
        Glaze(*window);
    }
}

void VehicleWindows::SetDefaultColor(WindowType type)
{
    if (WindowData* window = Find(type)) {
        // The opacity can stay as it is, since Glaze reads it only while there is a tint.
        window->Tint.reset();
        Glaze(*window);
    }
}

VehicleWindows::WindowData* VehicleWindows::Find(WindowType type)
{
    // The value serves as an index, so the three kinds must stay numbered from 0 with MaxWindows
    // after them.
    const auto index = static_cast<std::size_t>(type);
    return index < m_WindowsByType.size() ? &m_WindowsByType[index] : nullptr;
}

void VehicleWindows::OnMaterialSetup(WindowData& window, std::shared_ptr<Material>& material)
{
    material = material->Instantiate();
    Utils::EnableReflections(*material);
    // The defaults are read before Glaze overwrites them; it could not restore the pane otherwise.
    window.Panes.push_back({material, material->MainColor(), material->MainTexture()});
    Glaze(window);
}

void VehicleWindows::Glaze(const WindowData& window)
{
    for (const Pane& pane : window.Panes) {
        pane.Instance->SetMainTexture(window.Tint ? window.Tint : pane.DefaultTexture);
        pane.Instance->SetMainColor(window.Tint ? Colors::White.WithAlpha(window.Opacity) : pane.DefaultColor);
    }
}

} // namespace Quarro::Vehicles
