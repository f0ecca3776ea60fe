/*
 * Creates pickups under one parent object and keeps handles to them by id, destroying the object
 * when its pickup is removed.
 */
#include "client/core/pools/PickupPool.h"

#include "client/world/definitions/DefinitionDatabase.h"
#include "client/world/markers/Pickup.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Global::Pooling {

PickupPool::PickupPool() : m_Parent(&SceneObject::Create("Pickups")) {}

void PickupPool::Create(const CreatePickupParams& createParams)
{
    // The old pickup goes first, even when the new one is then refused for its model or position.
    Remove(createParams.ID);
    const Definitions::BaseDefinition* const definition = Definitions::DefinitionDatabase::Get(createParams.Model);
    if (!definition) {
        Log::Warning("Attempt create pickup with in invalid model: {}", createParams.Model);
        return;
    }
    if (!Math::IsFinite(createParams.Position))
        return;

    SceneObject& object = SceneObject::Create(fmt::format("Pickup {}", createParams.ID), m_Parent.Get());
    object.SetPosition(createParams.Position);
    auto& pickup = object.AddComponent<Entities::Pickup>();
    pickup.Setup(createParams.ID, *definition);
    // Only a pickup that is fully set up gets here, so a refused request leaves the id
    // unregistered.
    Register(createParams.ID, &pickup);
}

void PickupPool::OnItemRemoved(int /*id*/, const Handle<Entities::Pickup>& pickup)
{
    if (pickup)
        pickup->Object().Destroy();
}

} // namespace Quarro::Global::Pooling
