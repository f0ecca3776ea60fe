/*
 * Builds a plate picture at run time and shares one material among all the plate slots of a
 * vehicle. Setup() gathers the slots as the vehicle announces its materials, while Set() and
 * OnStart() start Rebuild(), which loads the assets, draws the picture and fills the slots known
 * by then. Slots that turn up later receive the finished material straight from the event.
 */
#include "client/vehicles/looks/LicensePlate.h"

#include "client/vehicles/BaseVehicle.h"
#include "client/vehicles/looks/PlateStyle.h"
#include "client/world/models/MaterialUtils.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Material.h"
#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"

namespace Quarro::Vehicles {

using Data::VisualComponentType;

void LicensePlate::Setup(Controllers::BaseVehicle& vehicle)
{
    m_MaterialEvents.push_back(vehicle.SetupMaterialEvent.Subscribe(
        [this](VisualComponentType type, std::shared_ptr<Material>& material, MeshRenderer& renderer, int index) {
            if (type != VisualComponentType::LicensePlate)
                return;
            // The slot is noted even when no plate is ready, so that Rebuild() can fill it
            // afterwards.
            m_Materials.push_back({&renderer, index});
            if (m_PlateMaterial)
                material = m_PlateMaterial;
        }));
    m_MaterialEvents.push_back(vehicle.RemoveMaterialEvent.Subscribe(
        [this](VisualComponentType, const std::shared_ptr<Material>&, const MeshRenderer& renderer, int index) {
            // A renderer can have several materials, so both the renderer and the index must
            // match.
            std::erase_if(m_Materials, [&](const Data::VisualComponentMaterial& slot) {
                return slot.Renderer.Get() == &renderer && slot.Index == index;
            });
        }));
}

void LicensePlate::Set(CustomFeatures::LicensePlate plate)
{
    // Before OnStart() the settings are merely stored, and OnStart() then draws the latest ones.
    m_Settings = std::move(plate);
    if (!m_IsCreated)
        return;
    // A rebuild still waiting for its assets would otherwise finish beside the new one and might
    // put its result on top.
    StopRoutines();
    Start(Rebuild());
}

void LicensePlate::OnStart()
{
    m_IsCreated = true;
    Start(Rebuild());
}

Routine LicensePlate::Rebuild()
{
    const PlateStyle& style = PlateStyle::Of(m_Settings.Type);
    StyleAssets assets;
    assets.Surface = co_await Assets::Load<Material>(style.MaterialAddress()).Loaded();
    assets.Background = co_await Assets::Load<Texture>(style.BackgroundAddress()).Loaded();
    assets.Letters = co_await Assets::Load<Font>(style.FontAddress()).Loaded();
    // Members are untouched until all three assets are there, so a failed load leaves the old
    // plate on show.
    if (!assets.Surface || !assets.Background || !assets.Letters)
        co_return;

    m_Assets = std::move(assets);
    // The plate needs its own instance, because the loaded material may serve other cars with
    // other texts.
    m_PlateMaterial = m_Assets.Surface->Instantiate();
    m_PlateMaterial->SetMainTexture(Draw());
    for (const Data::VisualComponentMaterial& slot : m_Materials) {
        if (slot.Renderer)
            Utils::ReplaceSharedMaterial(*slot.Renderer, static_cast<std::size_t>(slot.Index), m_PlateMaterial);
    }
}

std::shared_ptr<Texture> LicensePlate::Draw() const
{
    const Texture& background = *m_Assets.Background;
    Canvas canvas({background.Width, background.Height});
    canvas.DrawBox(Rect::FromCorners({}, canvas.Size()), {.Picture = m_Assets.Background});
    PlateStyle::Of(m_Settings.Type).DrawTexts(canvas, *m_Assets.Letters, m_Settings);

    const auto picture =
        std::make_shared<RenderTarget>(background.Width, background.Height, RenderTarget::Options{.HasMipmaps = true});
    picture->Paint(canvas);
    return picture;
}

} // namespace Quarro::Vehicles
