#pragma once

#include "engine/base/Color.h"
#include "engine/render/Roster.h"
#include "engine/scene/Component.h"

namespace Quarro {

enum class LightKind { Point, Spot, Directional };

/// Shines while it is enabled; a spot and a directional light do so along their object's z axis. Of the directional
/// lights only the brightest counts, and only that one casts shadows.
class Light : public Component {
public:
    LightKind Kind = LightKind::Point;
    Color Tint = Colors::White;
    /// A directional light of 1 shows a surface that faces it in its own colour. A lamp needs about 5 for that at 5 m.
    float Intensity = 1.0f;
    /// Metres at which a lamp has faded to nothing.
    float Range = 10.0f;
    /// The whole cone in degrees, and the part of it that is fully lit.
    float SpotAngle = 30.0f;
    float InnerSpotAngle = 0.0f;

    bool CastsShadows = false;
    /// The share of this light's brightness that a shadow takes away.
    float ShadowStrength = 1.0f;

    void OnEnable() override;
    void OnDisable() override { m_Seat.Leave(); }

private:
    Roster<Light>::Seat m_Seat;
};

} // namespace Quarro
