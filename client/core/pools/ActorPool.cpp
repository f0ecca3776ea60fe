/*
 * Creates actors under one parent object and keeps handles to them by id, destroying an actor's
 * object when its id is removed or reused.
 */
#include "client/core/pools/ActorPool.h"

#include "client/players/Actor.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Global::Pooling {

using Entities::Actor;

ActorPool::ActorPool() : m_Parent(&SceneObject::Create("Actors")) {}

void ActorPool::Create(const CreateActorParams& createParams)
{
    // Keeps the low 16 bits: 65537 becomes 1.
    const auto id = static_cast<std::uint16_t>(createParams.ID);
    // Runs before the skin is looked up, so an unknown skin still clears the id and leaves it
    // empty.
    Remove(id);
    const Definitions::PedDefinition* definition = Actor::GetDefinition(createParams.Skin);
    if (!definition)
        return;

    SceneObject& object = SceneObject::Create(fmt::format("Actor {}", id), m_Parent.Get());
    object.SetLayer(Layer::Ped);

    auto& actor = object.AddComponent<Actor>();
    Register(id, &actor);

    actor.SetID(id);
    actor.SetHealth(createParams.Health);
    actor.SetMaxHealth(createParams.MaxHealth);
    actor.SetArmour(createParams.Armour);
    actor.SetTagsVisible(createParams.DrawTags);
    actor.Spawn(*definition, createParams.Position, createParams.Rotation, createParams.FindHeight,
                createParams.CustomMovement);
}

Actor* ActorPool::Get(int id) const
{
    return Find(id).Get();
}

void ActorPool::OnItemRemoved(int /*id*/, const Handle<Actor>& actor)
{
    // An empty handle means there is no object left to destroy.
    if (actor) {
        actor->Object().SetActive(false);
        actor->Object().Destroy();
    }
}

} // namespace Quarro::Global::Pooling
