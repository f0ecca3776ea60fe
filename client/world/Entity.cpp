/*
 * Teleports entities and counts the reasons that hold them frozen. SetPosition takes a number,
 * ends any earlier wait and, where collision has to be loaded, suspends with a CollisionWait in
 * its coroutine frame. It then places the entity unless a later number is already done. As the
 * wait is a local, its destructor tidies up on completion, on an exception and when the task is
 * dropped.
 */
#include "client/world/Entity.h"

#include "client/world/streaming/WorldStream.h"
#include "engine/base/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace Quarro {

/// Keeps the entity frozen and a stream target at its destination, however the teleport ends.
class Entity::CollisionWait {
public:
    CollisionWait(Entity& entity, const Vec3& destination, float observationDistance) : m_Entity(&entity)
    {
        entity.ToggleFreeze(Reason, true, true);
        m_Target = &WorldStream::CreateTargetObject(destination, observationDistance, false);
        entity.m_CollisionTargetObject = m_Target;
    }

    ~CollisionWait()
    {
        if (m_Target)
            WorldStream::RemoveTargetObject(*m_Target);
        // ToggleFreeze is virtual and may throw, and an exception that left a destructor would end
        // the program.
        if (m_Entity && !m_Entity->IsDestroyed())
            Guarded([this] { m_Entity->ToggleFreeze(Reason, false, true); });
    }

    CollisionWait(const CollisionWait&) = delete;
    CollisionWait& operator=(const CollisionWait&) = delete;

    Task<bool> Loaded() const { return WorldStream::WaitForCollisionLoaded(m_Target); }

private:
    static constexpr std::string_view Reason = "Load Collision";

    Handle<Entity> m_Entity;
    Handle<SceneObject> m_Target;
};

void Entity::ToggleFreeze(std::string_view type, bool status, bool accumulated)
{
    const auto held = std::ranges::find(m_FreezeTypes, type);
    const bool isHeld = held != m_FreezeTypes.end();
    // Two overlapping teleports add the same reason twice, so the end of the first removes one
    // copy and the entity stays frozen for the second.
    if (status && (accumulated || !isHeld))
        m_FreezeTypes.emplace_back(type);
    else if (!status && isHeld)
        m_FreezeTypes.erase(held);
}

Task<void> Entity::SetPosition(Vec3 position, bool findHeight)
{
    if (!Math::IsFinite(position)) {
        Log::Warning("Ignored a position of {} that is not finite", Object().Name());
        co_return;
    }

    // The entity can be destroyed during the wait, so this handle is tested first afterwards;
    // `this` alone could not tell.
    const Handle<Entity> self = this;
    const std::uint64_t teleport = ++m_LastTeleportBegun;
    ResetPositionChange();

    float observationDistance = 0.0f;
    if (IsNeedLoadCollision(position, observationDistance)) {
        const CollisionWait wait(*this, position, observationDistance);
        co_await wait.Loaded();
    }

    // If teleport 2 finishes before 1, the last one done is 2, and 1 stops here since 2 > 1. In
    // the usual order both place the entity, the newer one last.
    if (!self || IsDestroyed() || m_LastTeleportDone > teleport)
        co_return;
    m_LastTeleportDone = teleport;
    Place(position, findHeight);
}

void Entity::ResetPositionChange()
{
    if (const Handle<SceneObject> target = std::exchange(m_CollisionTargetObject, nullptr))
        WorldStream::RemoveTargetObject(*target);
}

void Entity::AbandonTeleports()
{
    // With teleports 1 and 2 under way, both counters become 3, so each of them finds a greater
    // number done and stops.
    m_LastTeleportDone = ++m_LastTeleportBegun;
    ResetPositionChange();
}

void Entity::OnDestroy()
{
    ResetPositionChange();
    OnDestroyed.Raise();
}

bool Entity::IsNeedLoadCollision(const Vec3&, float& targetObservationDistance)
{
    targetObservationDistance = 0.0f;
    return false;
}

bool Entity::FindGround(Vec3&)
{
    return false;
}

void Entity::Place(Vec3 position, bool findHeight)
{
    if (findHeight)
        FindGround(position);
    if (RigidBody* const body = Object().GetComponent<RigidBody>())
        body->SetPosition(position);
    Object().SetPosition(position);
}

} // namespace Quarro
