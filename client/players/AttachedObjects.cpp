/*
 * Hangs objects on a wearer's bones, one to a slot. An update empties its slot and may start a
 * routine that waits for the rig and then creates the object on the bone. The routine lives in the
 * slot that it fills, so erasing the slot also ends the wait.
 */
#include "client/players/AttachedObjects.h"

#include "client/players/Actor.h"
#include "client/players/rig/BoneConvertTable.h"
#include "client/players/rig/Character.h"
#include "engine/async/Wait.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Players {

using Entities::AttachedObjectParams;
using Entities::PlayerAttachedObject;

void AttachedObjects::Update(bool isCreate, const AttachedObjectParams& params)
{
    if (PlayerAttachedObject* const old = Get(params.Index)) {
        old->StopEdit();
        old->Object().Destroy();
    }
    m_Slots.erase(params.Index);

    if (isCreate) {
        // Map nodes stay in place while other slots come and go, so Fill can keep this pointer.
        Slot& slot = m_Slots[params.Index];
        slot.Filling = Fill(&slot, params);
    }
}

PlayerAttachedObject* AttachedObjects::Get(int index) const
{
    const auto slot = m_Slots.find(index);
    return slot == m_Slots.end() ? nullptr : slot->second.Object.Get();
}

void AttachedObjects::ForgetWorn()
{
    std::erase_if(m_Slots, [](const auto& slot) { return slot.second.Filling.IsDone(); });
}

Routine AttachedObjects::Fill(Slot* slot, AttachedObjectParams params)
{
    co_await Wait::Until([this] { return m_Wearer.IsCharacterStarted(); });

    const std::optional<Bone> bone = BoneConvertTable::BoneFromIndex(params.BoneIndex);
    if (SceneObject* const boneObject = bone ? m_Wearer.Controller()->BoneTransform(*bone) : nullptr)
        slot->Object = PlayerAttachedObject::Create(params, *boneObject);
}

} // namespace Quarro::Players
