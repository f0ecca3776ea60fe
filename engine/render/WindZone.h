#pragma once

#include "engine/scene/Component.h"

namespace Quarro {

/// Blows along its object's z axis, everywhere, for as long as it is enabled.
class WindZone : public Component {
public:
    struct Strength {
        /// Metres a second.
        float Main = 1.0f;
        /// How far slow gusts swing the speed, and how far eddies swing it sideways, as shares of it.
        float PulseMagnitude = 0.0f;
        float Turbulence = 0.0f;
    };

    explicit WindZone(const Strength& strength) : m_Strength(strength) {}

    void OnUpdate() override;
    void OnDisable() override;

private:
    Strength m_Strength;
};

} // namespace Quarro
