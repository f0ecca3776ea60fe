#include "client/vehicles/boats/BoatStabilization.h"

#include "client/vehicles/boats/Boat.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles::Controllers {
namespace {

constexpr float CounterRollShare = 0.5f;
/// Degrees of tilt from which the boat counts as capsized, and its body returns to where it belongs.
constexpr float CapsizedTilt = 89.0f;
/// The body follows faster with the roll, up to this many degrees.
constexpr float FastestRoll = 10.0f;

} // namespace

float BoatStabilization::AdjustAngle(float angle)
{
    return Boat::WrapAngle(angle);
}

void BoatStabilization::OnStart()
{
    m_Boat = Object().GetComponent<Boat>();
}

void BoatStabilization::OnLateUpdate()
{
    if (!m_Boat || Object().Children().empty())
        return;

    const float roll = AdjustAngle(Object().LocalEulerAngles().z);
    const bool isUpright = Math::Angle(Object().Up(), Axis::Up) < CapsizedTilt;
    const Quat target = isUpright ? Math::FromEuler(0.0f, 0.0f, -CounterRollShare * roll) : Quat();
    const float fraction = Time::Delta() * std::min(std::abs(roll), FastestRoll) / RollDamping;

    SceneObject& body = *Object().Children().front();
    body.SetLocalRotation(Math::Lerp(body.LocalRotation(), target, fraction));
}

} // namespace Quarro::Vehicles::Controllers
