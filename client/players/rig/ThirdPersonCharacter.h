#pragma once

#include "client/players/rig/Character.h"

namespace Quarro {

/// The rig of every actor. Its movement input is relative to the main camera, also when it comes from the network.
class ThirdPersonCharacter final : public Character {
public:
    explicit ThirdPersonCharacter(const Definitions::PedDefinition& modelInfo) : Character(modelInfo) {}

private:
    void UpdateDirection() override;
};

} // namespace Quarro
