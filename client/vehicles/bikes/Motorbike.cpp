/*
 * Places a motorbike's mudguard and turns its swing arm from the visible wheels. Parsing the parts
 * stores offsets measured on the model as it then stands. After that the main thread reads the
 * arm's pivot, the job computes the new poses from cached data, and the main thread writes them
 * back.
 */
#include "client/vehicles/bikes/Motorbike.h"

#include "client/vehicles/parts/NamedParts.h"
#include "client/vehicles/wheeled/WheelPhysics.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles::Controllers {

void Motorbike::ParseComponents(NamedParts& parts)
{
    Bike::ParseComponents(parts);
    SceneObject* mudguard = parts.Require("mudguard");
    SceneObject* swingArm = parts.Require("forks_rear");
    SceneObject* forks = parts.Require("forks_front");

    if (mudguard && m_FrontWheel)
        RigFrontAxle(*mudguard, forks);
    if (swingArm && m_RearWheel)
        RigRearAxle(*swingArm);
    CreateHandlebars({parts.Require("handlebars"), mudguard, forks}, Physics(), SteeringAxis());
}

void Motorbike::RigFrontAxle(SceneObject& mudguard, const SceneObject* forks)
{
    // It steers by itself, and would turn twice as far under the forks.
    if (forks && mudguard.Parent() == forks)
        mudguard.SetParent(forks->Parent());
    m_FrontAxle = &mudguard;
    m_FrontAxleOffset = m_FrontWheel->Object().InverseTransformDirection(m_FrontWheel->Center() - mudguard.Position());
}

void Motorbike::RigRearAxle(SceneObject& swingArm)
{
    // The wheel becomes the arm's sibling, so that turning the arm does not carry along the wheel
    // it is aimed at. An arm already under the wheel is left there, since the move would put the
    // wheel beneath itself.
    if (SceneObject& wheel = *m_RearWheel->VisualTransform; !swingArm.IsUnder(wheel))
        wheel.SetParent(swingArm.Parent());
    m_RearAxle = &swingArm;
    // With the pivot at 0.5 m and the wheel's centre at 0.3 m this is 0.2. The job raises the
    // wheel's position by it, so on an upright bike at rest the arm points level.
    m_RearAxleHeightOffset = swingArm.Position().y - m_RearWheel->Center().y;
}

void Motorbike::CacheMainThreadData()
{
    Bike::CacheMainThreadData();
    if (m_RearAxle)
        m_RearAxleCache.position = m_RearAxle->Position();
}

void Motorbike::UpdateJob(float deltaTime)
{
    Bike::UpdateJob(deltaTime);
    if (m_FrontAxle)
        m_FrontAxlePosition =
            m_FrontWheel->VisualTransformCache().position + m_FrontWheel->TransformCache().rotation * m_FrontAxleOffset;
    if (m_RearAxle) {
        const Vec3 armEnd = m_RearWheel->VisualTransformCache().position + m_TransformCache.up * m_RearAxleHeightOffset;
        m_RearAxleCache.rotation = Math::LookRotation(m_RearAxleCache.position - armEnd, m_TransformCache.up);
    }
}

void Motorbike::UpdateMainThread()
{
    Bike::UpdateMainThread();
    // The mudguard gets only a position, as its handlebar component turns it. The arm gets only a
    // rotation, as its pivot moves with the bike.
    if (m_FrontAxle)
        m_FrontAxle->SetPosition(m_FrontAxlePosition);
    if (m_RearAxle)
        m_RearAxle->SetRotation(m_RearAxleCache.rotation);
}

} // namespace Quarro::Vehicles::Controllers
