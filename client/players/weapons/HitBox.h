#pragma once

#include "client/players/rig/Bone.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/scene/Component.h"

namespace Quarro::Players {
class Player;
}

namespace Quarro {

class Collider;

/// Goes with a trigger on the "HitBox" layer, through which shots and blows are dealt or taken. Main thread.
class HitBox : public Component {
public:
    /// Whether a contact at this moment is a blow.
    virtual bool IsActive() const { return false; }
    virtual void OnHit(Collider& /*other*/) {}

protected:
    /// Only boxes that strike listen: a trigger without a listener costs nothing in the step.
    void ListenForContacts();

private:
    Subscriptions m_Contacts;
};

/// Tells which bone was hit.
class BodyHitBox : public HitBox {
public:
    explicit BodyHitBox(Quarro::Bone bone) : Bone(bone) {}

    const Quarro::Bone Bone;
};

/// A hand, which deals the blows of a fist, or the right forearm, which deals a butt kick.
class HandsHitBox final : public BodyHitBox {
public:
    using BodyHitBox::BodyHitBox;

    bool IsActive() const override;
    void OnHit(Collider& other) override;
    void OnCreate() override;

private:
    Handle<Players::Player> m_Player;
};

/// The part of a melee weapon that hits.
class MeleeHitBox final : public HitBox {
public:
    bool IsActive() const override;
    void OnHit(Collider& other) override;
    void OnCreate() override;

private:
    Handle<Players::Player> m_Player;
};

} // namespace Quarro
