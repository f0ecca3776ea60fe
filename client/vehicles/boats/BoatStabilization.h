#pragma once

#include "engine/scene/Component.h"

namespace Quarro::Vehicles::Controllers {

class Boat;

/// Leans a boat's body, its first child, back against half of the roll. It is only for show.
class BoatStabilization final : public Component {
public:
    /// The body follows more slowly the higher this is.
    float RollDamping = 1.0f;

    /// Degrees, from one turn either way into (-180, 180].
    static float AdjustAngle(float angle);

    void OnStart() override;
    void OnLateUpdate() override;

private:
    Handle<Boat> m_Boat;
};

} // namespace Quarro::Vehicles::Controllers
