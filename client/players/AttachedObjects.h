#pragma once

#include "client/world/objects/PlayerAttachedObject.h"
#include "engine/async/Task.h"

#include <map>

namespace Quarro::Entities {
class Actor;
}

namespace Quarro::Players {

/// What hangs on one player's bones, by the server's slot.
class AttachedObjects {
public:
    explicit AttachedObjects(const Entities::Actor& wearer) : m_Wearer(wearer) {}

    /// Empties the slot and, with `isCreate`, fills it again as soon as the wearer has a body.
    void Update(bool isCreate, const Entities::AttachedObjectParams& params);
    /// Null for an empty slot.
    Entities::PlayerAttachedObject* Get(int index) const;
    /// For when the body has gone, and the objects with it. A slot that still waits for a body waits for the next one.
    void ForgetWorn();
    /// For when the server that asked for them has gone: nothing waits any more.
    void Clear() { m_Slots.clear(); }

private:
    struct Slot {
        Handle<Entities::PlayerAttachedObject> Object;
        Routine Filling;
    };

    Routine Fill(Slot* slot, Entities::AttachedObjectParams params);

    const Entities::Actor& m_Wearer;
    std::map<int, Slot> m_Slots;
};

} // namespace Quarro::Players
