#pragma once

#include "engine/base/Handle.h"

namespace Quarro::Entities {
class PlayerAttachedObject;
}

namespace Quarro {

/// What the world asks of the player that this client controls, who lives above it. The local player is the one
/// component that is this, and the player pool hands it out. Main thread only.
class ILocalPlayer {
public:
    /// Whether his character, which each spawn brings, has started.
    virtual bool IsCharacterStarted() const = 0;
    /// Whether the player stands or swims in any water.
    virtual bool IsInWater() const = 0;

    /// The attached object that the gizmo is on: the player's `EditingAttachedObject`.
    virtual Handle<Entities::PlayerAttachedObject>& EditedAttachedObject() = 0;
    /// While an edit holds the jump key, the character does not jump. Nothing happens without a character.
    virtual void SetJumpIgnored(bool ignored) = 0;

protected:
    ~ILocalPlayer() = default;
};

} // namespace Quarro
