/*
 * Spins an object, loads its model and reports to the server when the local player enters its
 * trigger. Setup starts the load, and the trigger is added only once the model is there, because
 * its size comes from the model's bounds; until then the pickup cannot be touched.
 */
#include "client/world/markers/Pickup.h"

#include "client/core/helpers/SceneUtils.h"
#include "client/network/NetworkClient.h"
#include "client/network/PacketData.h"
#include "client/world/ILocalPlayer.h"
#include "client/world/definitions/BaseDefinition.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/async/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Entities {
namespace {

/// Degrees a second.
constexpr Vec3 RotationAngles{0.0f, 50.0f, 0.0f};
/// Metres.
constexpr float SmallestTriggerSide = 1.0f;

} // namespace

void Pickup::Setup(int id, const Definitions::BaseDefinition& modelInfo)
{
    m_ID = id;
    m_AssetHandle = Assets::Load<Template>(modelInfo.PrefabAssetPath);
    Start(ShowModel());
}

void Pickup::OnUpdate()
{
    // Scaling by the frame time keeps the spin at 50 degrees a second whatever the frame rate.
    Object().SetLocalRotation(Object().LocalRotation() * Math::FromEuler(RotationAngles * Time::Delta()));
}

Routine Pickup::ShowModel()
{
    const std::shared_ptr<Template> model = co_await m_AssetHandle.Loaded();
    // The load can fail, and the pickup can be destroyed while it is pending, so both are ruled
    // out before the object is touched.
    if (!model || IsDestroyed())
        co_return;
    Utils::RemoveColliders(model->Instantiate(&Object()));
    AddTrigger();
}

void Pickup::AddTrigger()
{
    // Measured unturned, so that the box does not depend on how long the model took to load.
    Object().SetLocalRotation(Quat());
    // Each side is raised to the minimum on its own: a model of 0.3 by 2 by 0.4 gets a box of 1 by
    // 2 by 1.
    const Vec3 size = glm::max(Utils::GetLocalBounds(Object()).Size(), SmallestTriggerSide);

    auto& trigger = Object().AddComponent<BoxCollider>();
    trigger.SetSize(size);
    trigger.SetTrigger(true);
    m_Touches = trigger.OnTriggerEnter.Subscribe([this](const Collider& visitor) { OnTriggerEnter(visitor); });
}

void Pickup::OnTriggerEnter(const Collider& visitor) const
{
    using namespace Network;
    if (!visitor.Object().GetComponent<ILocalPlayer>())
        return;

    PacketData payload = PacketData::Create();
    payload.Write(m_ID);
    NetworkClient::Get().SendRPC(RPC_Type::PickedUpPickup, payload, PacketPriority::HIGH_PRIORITY,
                                 PacketReliability::RELIABLE_SEQUENCED);
}

} // namespace Quarro::Entities
