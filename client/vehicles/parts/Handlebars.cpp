/*
 * Turns its object each frame by the steer angle, starting anew from the rotation it had on
 * creation so that turns don't add up.
 */
#include "client/vehicles/parts/Handlebars.h"

#include "client/vehicles/wheeled/WheeledVehiclePhysics.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles {

void Handlebars::Setup(WheeledVehiclePhysics& physics, Vec3 axis)
{
    m_Physics = &physics;
    m_Axis = Object().InverseTransformDirection(axis);
}

void Handlebars::OnCreate()
{
    m_Rotation = Object().LocalRotation();
}

void Handlebars::OnUpdate()
{
    if (m_Physics)
        Object().SetLocalRotation(m_Rotation * Math::AngleAxis(m_Physics->SteerAngle(), m_Axis));
}

} // namespace Quarro::Vehicles
