/*
 * Turns a tap or a map position into a physics ray and sends what comes of it to the server. A tap
 * casts from the main camera, and the object hit is looked up in the pools for the id to send. A
 * waypoint casts straight down to find its height.
 */
#include "client/interface/pointer/WorldPicking.h"

#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/core/pools/VehiclePool.h"
#include "client/network/NetworkClient.h"
#include "client/network/Scripting.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::WorldPicking {

namespace {

constexpr float TapReach = 10.0f;
/// Walls are not among them, so they do not block a tap.
constexpr LayerMask ScreenTapLayerMask = LayerMask::Of(Layer::Ped, Layer::Vehicle, Layer::VehicleMesh);

constexpr float SkyHeight = 3000.0f;
constexpr float WaypointLift = 1.5f;

// The values go to the server as the event's second argument, so renumbering them changes what it
// receives.
enum class SelectedKind { Player = 1, Vehicle = 2 };

void SendSelection(SelectedKind kind, std::int64_t id)
{
    Network::Scripting::SendEvent(Network::ScriptingEvent::ExecutePublic,
                                  {"OnEntitySelected", static_cast<std::int64_t>(kind), id});
}

} // namespace

void OnScreenTap(float x, float y)
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const Ray ray = camera->ViewportPointToRay({x, y});
    const std::optional<RayHit> hit =
        Physics::CastRay(ray.Origin, ray.Direction, TapReach, {.Layers = ScreenTapLayerMask});
    // Players and vehicles are only there once the pools are.
    if (!hit || !Pools::Find())
        return;

    const SceneObject& object = hit->Target->BodyObject();
    // An object that neither pool knows sends nothing.
    if (const std::optional<std::uint16_t> player = Pools::Players().FindRemoteID(object))
        SendSelection(SelectedKind::Player, *player);
    else if (const std::optional<std::uint16_t> vehicle = Pools::Vehicles().FindID(object))
        SendSelection(SelectedKind::Vehicle, *vehicle);
}

void SetWaypoint(float posX, float posY)
{
    using namespace Network;
    // The map's second coordinate is the world's z, since y is up. Ground at a height of 12 gives
    // a marker at 13.5; where the ray meets nothing the marker is still sent, at height 0.
    const std::optional<RayHit> ground = Physics::CastRay({posX, SkyHeight, posY}, Axis::Down, Physics::AnyDistance,
                                                          {.Layers = LayerMask::Of(Layer::Default, Layer::Water)});
    PacketData data = PacketData::Create();
    data.WriteVector3({posX, ground ? ground->Point.y + WaypointLift : 0.0f, posY});
    NetworkClient::Get().SendRPC(RPC_Type::MapMarker, data, PacketPriority::HIGH_PRIORITY, PacketReliability::RELIABLE);
}

} // namespace Quarro::WorldPicking
