/*
 * Adds the loads on a ship to its hull and gives the rigid body the resulting mass, centre and
 * inertia. The list of loads is gathered on creation and changes only through `SyncAffectors`,
 * while their masses and positions are read again at each refresh.
 */
#include "client/vehicles/ships/VariableCenterOfMass.h"

#include "client/vehicles/ships/MassAffector.h"
#include "engine/async/Time.h"
#include "engine/physics/RigidBody.h"

namespace Brinecraft::Common::CoM {

using namespace Quarro;

void VariableCenterOfMass::OnCreate()
{
    _body = Object().GetComponent<RigidBody>();
    SyncAffectors();
}

void VariableCenterOfMass::OnFixedUpdate()
{
    _timer += Time::FixedDelta();
    if (_timer <= updateInterval)
        return;

    // The mass comes first, since a computed inertia is scaled by `totalMass`.
    UpdateCoM();
    UpdateInertiaTensor();
    _timer = 0.0f;
}

Vec3 VariableCenterOfMass::CenterOfMass() const
{
    return Object().TransformPoint(centerOfMass + centerOfMassOffset);
}

void VariableCenterOfMass::SyncAffectors()
{
    _affectors.clear();
    // Kept as component handles, which `Affectors` can test, so that a load destroyed since the
    // last search is passed over.
    for (IMassAffector* affector : Object().GetComponentsInTree<IMassAffector>())
        _affectors.emplace_back(dynamic_cast<Component*>(affector));
}

std::vector<const IMassAffector*> VariableCenterOfMass::Affectors() const
{
    std::vector<const IMassAffector*> affectors;
    for (const Handle<Component>& affector : _affectors) {
        if (affector)
            affectors.push_back(dynamic_cast<const IMassAffector*>(affector.Get()));
    }
    return affectors;
}

void VariableCenterOfMass::UpdateCoM()
{
    totalMass = baseMass;
    for (const IMassAffector* affector : Affectors())
        totalMass += affector->GetMass();
    centerOfMass = CalculateCenterOfMass();
    UpdateBodyProperties();
}

void VariableCenterOfMass::UpdateInertiaTensor()
{
    inertiaTensor = CalculateInertiaTensor(dimensions);
    UpdateBodyProperties();
}

Vec3 VariableCenterOfMass::CalculateCenterOfMass()
{
    // Without the reset this would read back the centre written by the last refresh, and the loads
    // would shift it again each time.
    _body->ResetCenterOfMass();
    const Vec3 hullCenter = _body->CenterOfMass();

    float load = 0.0f;
    Vec3 moment;
    for (const IMassAffector* affector : Affectors()) {
        load += affector->GetMass();
        moment += (Object().InverseTransformPoint(affector->GetPosition()) - hullCenter) * affector->GetMass();
    }
    // A load of 250 kg lying 4 m ahead of the hull's centre moves the centre by 4 * 250 / (1000 +
    // 250) = 0.8 m. With no load, or a total that is not positive, the hull's own centre stands
    // and nothing is divided by zero.
    return load != 0.0f && baseMass + load > 0.0f ? hullCenter + moment / (baseMass + load) : hullCenter;
}

Vec3 VariableCenterOfMass::CalculateInertiaTensor(const Vec3& size)
{
    if (useDefaultInertia) {
        _body->ResetInertiaTensor();
        return _body->InertiaTensor();
    }

    constexpr Vec3 HullFactors{0.34f, 0.42f, 0.24f};
    return Vec3(size.y + size.z, size.z + size.x, size.x + size.y) * HullFactors * totalMass * inertiaScale;
}

void VariableCenterOfMass::UpdateBodyProperties()
{
    _body->SetMass(totalMass);
    // A tensor with a zero or negative axis is not written, and the body keeps the one it has.
    if (glm::all(glm::greaterThan(inertiaTensor, Vec3(0.0f))))
        _body->SetInertiaTensor(inertiaTensor);
    _body->SetCenterOfMass(centerOfMass + centerOfMassOffset);
}

} // namespace Brinecraft::Common::CoM
