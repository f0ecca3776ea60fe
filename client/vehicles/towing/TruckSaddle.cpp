/*
 * Couples a trailer to the tractor when its hookup enters the saddle's trigger, or when Attach is
 * called directly. The optional m_Coupling holds the joint, and Trailer() reads the towed vehicle
 * from it. Attach and Detach surround its lifetime with the sound, the collision exemption and the
 * length event. SetVehicle must come before either of them has work to do, because both
 * dereference the tractor.
 */
#include "client/vehicles/towing/TruckSaddle.h"

#include "client/core/helpers/AssetCatalogEx.h"
#include "client/vehicles/towing/Hookup.h"
#include "client/vehicles/wheeled/Automobile.h"
#include "client/vehicles/wheeled/Trailer.h"
#include "engine/assets/Assets.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioClip.h"

namespace Quarro::Vehicles {
namespace {

constexpr float HearingDistance = 50.0f;
constexpr float BreakForce = 500000.0f;
constexpr AngularLimits Play{.LowX = -10.0f, .HighX = 10.0f, .Y = 110.0f, .Z = 20.0f};

} // namespace

void TruckSaddle::OnCreate()
{
    Setup(VehiclePartType::Misc, VehiclePartSide::None);
    auto& trigger = Object().AddComponent<SphereCollider>();
    // Both spheres have a radius of 0.5 m, so they touch once the two points are 1 m apart.
    trigger.SetRadius(Hookup::Reach);
    trigger.SetTrigger(true);
    m_Trigger = trigger.OnTriggerEnter.Subscribe([this](const Collider& other) { OnTriggerEnter(other); });

    m_AttachClipHandle = Assets::Load<AudioClip>("Assets/Sounds/Vehicle/Common/TrailerAttach.mp3");
    m_DetachClipHandle = Assets::Load<AudioClip>("Assets/Sounds/Vehicle/Common/TrailerDetach.mp3");
}

void TruckSaddle::SetVehicle(Controllers::Automobile& tractor)
{
    m_Automobile = &tractor;
}

void TruckSaddle::OnTriggerEnter(const Collider& other)
{
    auto* hookup = other.Object().GetComponent<Hookup>();
    const auto* trailer = other.Object().GetComponentInParents<Controllers::Trailer>();
    // The trigger takes only a free trailer, and only while nothing is coupled, so driving past
    // another hookup doesn't swap trailers.
    if (!m_Coupling && hookup && trailer && !trailer->AttachedTo())
        Attach(*hookup);
}

void TruckSaddle::Attach(Hookup& hookup)
{
    auto* trailer = hookup.Object().GetComponentInParents<Controllers::Trailer>();
    // Attaching the trailer that is already coupled changes nothing: no sound, no new joint.
    if (!trailer || trailer == Trailer())
        return;

    Detach();
    // A direct call may name a trailer that another tractor still pulls. It has to leave that one
    // before the new Coupling marks it as attached to this tractor.
    trailer->LeaveTractor();
    Controllers::Automobile& tractor = *m_Automobile;
    tractor.PlaySound(Object(), HearingDistance, AssetCatalogEx::GetHandleResult(m_AttachClipHandle));
    m_Coupling.emplace(tractor, *trailer,
                       ConfigurableJointSettings{
                           .Anchor = tractor.Object().InverseTransformPoint(Object().Position()),
                           .ConnectedAnchor = trailer->Object().InverseTransformPoint(hookup.Object().Position()),
                           .Limits = Play,
                           .BreakForce = BreakForce,
                       });
    LetPassThrough(*trailer, true);
    // Raised once the coupling exists, so listeners that ask for Trailer() get the new one. A swap
    // raises it twice, first from Detach.
    tractor.OnLengthChanged.Raise();
}

void TruckSaddle::Detach()
{
    if (!m_Coupling)
        return;

    // Must come before the reset, after which Trailer() is null and the collisions could not be
    // restored. If the trailer no longer exists, only the coupling is dropped and the event
    // raised.
    if (const Controllers::WheeledVehicle* trailer = Trailer()) {
        m_Automobile->PlaySound(Object(), HearingDistance, AssetCatalogEx::GetHandleResult(m_DetachClipHandle));
        LetPassThrough(*trailer, false);
    }
    m_Coupling.reset();
    m_Automobile->OnLengthChanged.Raise();
}

void TruckSaddle::LetPassThrough(const Controllers::WheeledVehicle& trailer, bool passesThrough) const
{
    IgnoreCollisions(m_Automobile->BodyColliders(), trailer.BodyColliders(), passesThrough);
}

} // namespace Quarro::Vehicles
