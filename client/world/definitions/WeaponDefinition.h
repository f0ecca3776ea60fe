/*
 * Declares what a weapon's record adds to the base definition: a draw distance and a clip size.
 */
#pragma once

#include "client/world/definitions/BaseDefinition.h"

#include <cstdint>

namespace Quarro::Definitions {

class WeaponDefinition final : public BaseDefinition {
public:
    void Parse(const Fields& item) override;

    /// Metres.
    std::uint16_t DrawDistance = 0;
    std::uint8_t AmmoInClip = 0;
};

} // namespace Quarro::Definitions
