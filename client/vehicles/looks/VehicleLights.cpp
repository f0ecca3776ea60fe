/*
 * Drives two things for each lamp type of a wheeled vehicle: the glow of its materials and the
 * spot lights that shine from it. Materials arrive through the vehicle's setup event and lights
 * through CreateHeadLights() and CreateTailLights(); both are filed in m_LightsByType.
 * SetLightStatus() then switches a whole type at once. Headlights change when SetEnabled() is
 * called, whereas brake lights are worked out anew in OnUpdate(), and the culling system can hide
 * all lights of the vehicle together.
 */
#include "client/vehicles/looks/VehicleLights.h"

#include "client/vehicles/IEngine.h"
#include "client/vehicles/VehicleManager.h"
#include "client/vehicles/wheeled/WheeledVehicle.h"
#include "client/world/lights/LightsCulling.h"
#include "client/world/models/MaterialUtils.h"
#include "engine/assets/Material.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace Quarro::Vehicles {
namespace {

using Data::VisualComponentType;

// The defaults of a spot light, at an intensity share of 1.
struct Beam {
    /// Its intensity, and also its range in metres.
    float Strength;
    float Degrees;
    Color Tint;
};

constexpr Beam HeadBeam{15.0f, 100.0f, Colors::White};
constexpr Beam BrakeBeam{2.0f, 160.0f, {1.0f, 0.0f, 0.0f}};

/// Metres by which a light stands out from the body, so as not to be inside it.
constexpr float HeadLightClearance = 0.2f;
constexpr float TailLightClearance = 0.175f;
constexpr float GlowBrightness = 6.0f;
constexpr float TailLightIntensity = 0.2f;
// In metres, and wider than the 15 that a headlight reaches at full intensity.
constexpr float CullingRadius = 25.0f;

const Beam& BeamOf(VehicleLightType type)
{
    return type == VehicleLightType::HeadLeft || type == VehicleLightType::HeadRight ? HeadBeam : BrakeBeam;
}

// No value means that the material is not a lamp and stays shared. None still counts as a lamp, so
// flash materials get their own copy too.
std::optional<VehicleLightType> LightOf(VisualComponentType type)
{
    switch (type) {
    case VisualComponentType::BrakeLights:
        return VehicleLightType::Brake;
    case VisualComponentType::HeadLeftLights:
        return VehicleLightType::HeadLeft;
    case VisualComponentType::HeadRightLights:
        return VehicleLightType::HeadRight;
    case VisualComponentType::LeftFlash:
    case VisualComponentType::RightFlash:
        return VehicleLightType::None;
    default:
        return std::nullopt;
    }
}

void MoveAhead(SceneObject& node, float metres)
{
    // The local rotation turns the step into the parent's space, in which the local position is
    // measured. Negative metres move the node backwards.
    node.SetLocalPosition(node.LocalPosition() + node.LocalRotation() * Axis::Forward * metres);
}

SceneObject& CreateMirror(const SceneObject& node, std::string name)
{
    SceneObject& mirror = SceneObject::Create(std::move(name), node.Parent());
    // Only x changes sign: a lamp at (0.7, 0.1, 2.0) gets a twin at (-0.7, 0.1, 2.0). The rotation
    // is copied as it is, so both shine the same way.
    mirror.SetLocalPose(node.LocalPosition() * Vec3(-1.0f, 1.0f, 1.0f), node.LocalRotation());
    return mirror;
}

void SetGlow(Material& material, LightStatusType status, float intensity)
{
    // Enabled and Emission glow alike; they differ only in whether SetLightStatus() also turns on
    // the lights.
    const bool glows = status != LightStatusType::Disabled;
    material.SetKeyword(MaterialNames::EmissionKeyword, glows);
    if (glows) {
        material.SetColor(MaterialNames::EmissionColor, Colors::White * (GlowBrightness * intensity));
        material.SetTexture(MaterialNames::EmissionMap, VehicleManager::LightsOnTexture());
        Utils::SetMaterialRenderQueue(material, MaterialRenderQueue::Others);
    } else {
        // Glowing overrode the render queue, so it has to be derived again from the material's own
        // keyword.
        const bool reflects = material.HasKeyword("_REFLECTIONS");
        Utils::SetMaterialRenderQueue(material,
                                      reflects ? MaterialRenderQueue::Reflections : MaterialRenderQueue::Default);
    }
}

} // namespace

// The subscription is the last member, so m_LightsByType exists before the first event can arrive
// and outlives the subscription on destruction.
VehicleLights::VehicleLights(Controllers::WheeledVehicle& vehicle)
    : m_Vehicle(vehicle),
      m_MaterialSetup(
          vehicle.SetupMaterialEvent.Subscribe([this](VisualComponentType type, std::shared_ptr<Material>& material,
                                                      MeshRenderer&, int) { OnMaterialSetup(type, material); }))
{}

void VehicleLights::SetEnabled(bool enabled)
{
    m_State = enabled;
    // Tail lights glow faintly while the headlights are on. Their idle state therefore changes
    // here although the brake does not, and without this flag UpdateBrakeLights() would see
    // nothing to do.
    m_ForceUpdate = true;
    for (const VehicleLightType type : {VehicleLightType::HeadLeft, VehicleLightType::HeadRight})
        SetLightStatus(type, enabled ? LightStatusType::Enabled : LightStatusType::Disabled, 1.0f);
}

void VehicleLights::CreateHeadLights(SceneObject& node)
{
    // The root has no place to mirror into, and moving it would move the vehicle.
    if (&node == &Object())
        return;
    // The node moves before it is mirrored, so that the twin inherits the clearance.
    MoveAhead(node, HeadLightClearance);
    CreateLight(VehicleLightType::HeadLeft, CreateMirror(node, "headlights"));
    CreateLight(VehicleLightType::HeadRight, node);
}

void VehicleLights::CreateTailLights(SceneObject& node)
{
    if (&node == &Object())
        return;
    // The step must come before the turn: once the node faces backwards, the same negative
    // distance would push it forwards. The mirror is made last and takes over both.
    MoveAhead(node, -TailLightClearance);
    node.SetLocalRotation(node.LocalRotation() * Math::AngleAxis(180.0f, Axis::Up));
    CreateLight(VehicleLightType::Brake, CreateMirror(node, "taillights"));
    CreateLight(VehicleLightType::Brake, node);
}

// A type without materials or lights is harmless, as the map then makes an empty entry and both
// loops do nothing.
void VehicleLights::SetLightStatus(VehicleLightType type, LightStatusType status, float intensity)
{
    VehicleLight& lamps = m_LightsByType[type];
    for (const std::shared_ptr<Material>& material : lamps.Materials)
        SetGlow(*material, status, intensity);
    for (LightShell& shell : lamps.Lights) {
        shell.SetActive(status == LightStatusType::Enabled);
        // The light may be gone, in which case the shell yields null. Range follows intensity, so
        // a brake lamp at half intensity has 1.0 for both.
        if (auto* light = shell.As<Light>())
            light->Intensity = light->Range = BeamOf(type).Strength * intensity;
    }
}

void VehicleLights::OnUpdate()
{
    UpdateBrakeLights();
    // The culling system was given a position when the light was created, so a moving vehicle has
    // to keep it up to date.
    if (auto* culling = Global::LightsCulling::Find())
        culling->SetPosition(this, m_Vehicle.TransformCache().position);
}

void VehicleLights::OnDestroy()
{
    // The registered callback captures this component and must not outlive it.
    if (auto* culling = Global::LightsCulling::Find())
        culling->RemoveObject(this);
}

void VehicleLights::OnMaterialSetup(VisualComponentType type, std::shared_ptr<Material>& material)
{
    const std::optional<VehicleLightType> lightType = LightOf(type);
    if (!lightType)
        return;

    // Those that only this list still holds belonged to tuning parts that have gone.
    auto& materials = m_LightsByType[*lightType].Materials;
    std::erase_if(materials, [](const std::shared_ptr<Material>& old) { return old.use_count() == 1; });
    // The instance goes both to the vehicle, through the reference, and into the list. Glow set on
    // it later thus shows on this vehicle without touching others that share the original.
    materials.push_back(material = material->Instantiate());
}

void VehicleLights::CreateLight(VehicleLightType type, SceneObject& object)
{
    const Beam& beam = BeamOf(type);
    Light& light = object.AddComponent<Light>();
    light.Kind = LightKind::Spot;
    light.SpotAngle = beam.Degrees;
    light.Intensity = light.Range = beam.Strength;
    light.Tint = beam.Tint;
    // A new light stays dark until SetLightStatus() enables its type.
    light.SetEnabled(false);
    m_LightsByType[type].Lights.emplace_back(light);

    if (auto* culling = Global::LightsCulling::Find()) {
        culling->AddObject(this, m_Vehicle.TransformCache().position, CullingRadius,
                           [this](bool culled) { OnLightsCulled(culled); });
    }
}

void VehicleLights::UpdateBrakeLights()
{
    const auto* engine = dynamic_cast<const IEngine*>(&m_Vehicle);
    if (!engine)
        return;

    // A vehicle whose engine is off shows no brake light, even with the brake held.
    const bool isBraking = engine->EngineState() && m_Vehicle.IsBrake();
    if (isBraking == m_LastBrakeStatus && !m_ForceUpdate)
        return;
    // Remembering the state limits the work on materials and lights to frames in which something
    // changed.
    m_LastBrakeStatus = isBraking;
    m_ForceUpdate = false;

    // While the driver is not braking, the lamps glow without casting light if the headlights are
    // on, and are dark otherwise.
    const LightStatusType idle = m_State ? LightStatusType::Emission : LightStatusType::Disabled;
    SetLightStatus(VehicleLightType::Brake, isBraking ? LightStatusType::Enabled : idle,
                   isBraking ? 1.0f : TailLightIntensity);
}

void VehicleLights::OnLightsCulled(bool culled)
{
    for (auto& [type, lamps] : m_LightsByType) {
        for (LightShell& light : lamps.Lights)
            light.SetCulled(culled);
    }
}

} // namespace Quarro::Vehicles
