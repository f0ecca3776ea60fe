#include "client/world/spectating/Spectate.h"

#include "client/core/Game.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/core/pools/VehiclePool.h"
#include "client/interface/camera/MainCamera.h"
#include "client/world/Entity.h"
#include "client/world/streaming/WorldStream.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

using enum SpectateLoadingStatus;

namespace {

/// The local player is a stream target in their own right.
bool IsLocalPlayer(const Entity& target)
{
    return Pools::Find() && &target == Pools::Players().FindLocalEntity();
}

} // namespace

Spectate* Spectate::Find()
{
    if (const MainCamera* const rig = MainCamera::Find()) {
        for (Spectate* const spectate : rig->Object().GetComponents<Spectate>()) {
            if (!spectate->IsDestroyed())
                return spectate;
        }
    }
    return nullptr;
}

Spectate& Spectate::FindOrAdd()
{
    Spectate* const spectate = Find();
    return spectate ? *spectate : MainCamera::Get().Object().AddComponent<Spectate>();
}

void Spectate::SetTarget(SpectateType type, std::uint16_t targetID)
{
    if (m_LoadingStatus == Loaded && type == m_Type && targetID == m_TargetID)
        return;
    RemoveTarget();
    m_Type = type;
    m_TargetID = targetID;
    m_LoadingStatus = None;
}

void Spectate::Stop()
{
    SetEnabled(false);
    Destroy();
}

void Spectate::OnCreate()
{
    m_GameReset = Game::OnReset.Subscribe([this] { Stop(); });
}

void Spectate::OnUpdate()
{
    Entity* const target = GetTarget();
    if (!target || m_LoadingStatus == Loading)
        return;

    // The player's own view needs nothing loaded, but an earlier target that the camera is still on does.
    MainCamera& rig = MainCamera::Get();
    if (m_LoadingStatus == None && rig.Target() == target && target != m_LastShown.Get())
        return;

    // Also when it was made anew under the same id, which is followed without another wait.
    if (target != m_Target.Get())
        HoldTarget(*target);

    if (m_LoadingStatus == None) {
        m_Loading = LoadSurroundings();
    } else if (rig.Target() != target) {
        m_LastShown = target;
        rig.SetTarget(*target, m_Type == SpectateType::Vehicle ? CameraMode::Vehicle : CameraMode::Ped);
    }
}

Entity* Spectate::GetTarget() const
{
    if (!m_TargetID)
        return nullptr;
    if (m_Type == SpectateType::Vehicle)
        return Pools::Vehicles().GetEntity(*m_TargetID);
    return Pools::Players().GetEntity(*m_TargetID);
}

void Spectate::HoldTarget(Entity& target)
{
    RemoveTarget();
    m_Target = &target;
    m_TargetDestruction = target.OnDestroyed.Subscribe([this] { OnTargetDestroyed(); });
    WorldStream::AddTarget(target.Object(), 0.0f, true);
}

void Spectate::RemoveTarget()
{
    m_Loading = {};
    m_TargetDestruction.Reset();
    if (m_Target && !IsLocalPlayer(*m_Target))
        WorldStream::RemoveTarget(m_Target->Object());
    m_Target.Reset();
}

void Spectate::OnTargetDestroyed()
{
    RemoveTarget();
    if (m_LoadingStatus == Loading)
        m_LoadingStatus = None;
}

Routine Spectate::LoadSurroundings()
{
    m_LoadingStatus = Loading;
    // This component drops its own waits unresumed. One that someone else called off, by taking the target off the
    // stream, stays Loading until the server names a target again, rather than put back at once what was taken away.
    const bool wasCancelled = co_await WorldStream::WaitForCollisionLoaded(&m_Target->Object());
    if (!wasCancelled)
        m_LoadingStatus = Loaded;
}

} // namespace Quarro
