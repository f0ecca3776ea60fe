/*
 * Holds tables of hit shapes per bone and builds triggers from them on a character's rig.
 * AddHitBoxes picks the tables by model ID, AddAll finds the bone for each entry, and the Add
 * overload for the shape creates the collider and its hit box component. Nothing looks for boxes
 * that are already there, so a second call on the same rig would double them.
 */
#include "client/players/weapons/HitBoxLayout.h"

#include "client/players/rig/Character.h"
#include "client/players/rig/LayerManager.h"
#include "client/players/weapons/HitBox.h"
#include "client/world/definitions/PedDefinition.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

namespace {

// Metres, in the bone's own axes.

struct Box {
    Bone On;
    Vec3 Center;
    Vec3 Size;
};

struct Sphere {
    Bone On;
    Vec3 Center;
    float Radius;
};

/// Along the bone.
struct Capsule {
    Bone On;
    Vec3 Center;
    float Radius;
    float Height;
    // Gives the bone a HandsHitBox, which can deal blows as well as take them, in place of a plain
    // BodyHitBox.
    bool Strikes = false;
};

constexpr Box Torso[] = {
    {Bone::LowerSpine, {0.0f, 0.0f, 0.05f}, {0.34f, 0.38f, 0.3f}},
    {Bone::UpperSpine, {0.16f, 0.0f, 0.05f}, {0.37f, 0.41f, 0.33f}},
};

constexpr Sphere Head[] = {{Bone::Head, {0.1f, 0.0f, 0.0f}, 0.13f}};

// A center usually lies half the height along X from the joint: 0.2609777 is half of 0.5219554 for
// the lower legs. Only the right forearm and the hands strike, and these are the only bones for
// which HandsHitBox::IsActive can be true; the flag on another bone would have no effect on blows.
constexpr Capsule Limbs[] = {
    {Bone::LeftUpperLeg, {0.227f, 0.0f, 0.0f}, 0.1366833f, 0.4556108f},
    {Bone::RightUpperLeg, {0.2278054f, 0.0f, 0.0f}, 0.1366833f, 0.4556108f},
    {Bone::LeftLowerLeg, {0.2609777f, 0.0f, 0.0f}, 0.1304888f, 0.5219554f},
    {Bone::RightLowerLeg, {0.2609777f, 0.0f, 0.0f}, 0.1304888f, 0.5219554f},
    {Bone::LeftUpperArm, {0.1399146f, 0.0f, 0.0f}, 0.06995728f, 0.2798291f},
    {Bone::RightUpperArm, {0.1399146f, 0.0f, 0.0f}, 0.06995728f, 0.2798291f},
    {Bone::LeftLowerArm, {0.15f, 0.02f, 0.0f}, 0.06f, 0.3f},
    {Bone::RightLowerArm, {0.15f, 0.02f, 0.0f}, 0.06f, 0.3f, true},
    {Bone::LeftHand, {0.075f, 0.0f, 0.0f}, 0.05f, 0.15f, true},
    {Bone::RightHand, {0.075f, 0.0f, 0.0f}, 0.05f, 0.15f, true},
};

// Two models have shapes of their own, made of spheres.

constexpr int HeadlessSphereModel = 15555;
constexpr int SphereModel = 15556;

// Has no entry for the head, and neither has SphereLimbs, so no box on this model reports a head
// hit.
constexpr Sphere HeadlessSphereTrunk[] = {
    {Bone::Neck, {0.05f, 0.0f, 0.0f}, 0.6f},
    {Bone::LowerSpine, {0.2f, 0.0f, 0.0f}, 0.3f},
    {Bone::UpperSpine, {0.0f, 0.0f, 0.0f}, 0.4f},
};

constexpr Sphere SphereTrunk[] = {
    {Bone::Head, {-0.1f, 0.0f, 0.25f}, 0.45f},
    {Bone::Neck, {-0.1f, 0.0f, 0.0f}, 0.5f},
    {Bone::LowerSpine, {0.1f, 0.0f, 0.0f}, 0.35f},
    {Bone::UpperSpine, {-0.1f, 0.0f, 0.0f}, 0.5f},
};

// Shared by both sphere models. Spheres get a plain BodyHitBox even on the hands and the forearm,
// so these tables give no part that strikes.
constexpr Sphere SphereLimbs[] = {
    {Bone::Pelvis, {-0.1f, 0.0f, 0.0f}, 0.2f},         {Bone::LeftLowerArm, {-0.15f, 0.0f, 0.0f}, 0.2f},
    {Bone::RightLowerArm, {-0.15f, 0.0f, 0.0f}, 0.2f}, {Bone::LeftHand, {0.0f, 0.0f, 0.0f}, 0.2f},
    {Bone::RightHand, {0.0f, 0.0f, 0.0f}, 0.2f},       {Bone::LeftLowerLeg, {-0.15f, 0.0f, 0.0f}, 0.3f},
    {Bone::RightLowerLeg, {-0.15f, 0.0f, 0.0f}, 0.3f}, {Bone::LeftFoot, {0.0f, 0.0f, 0.0f}, 0.2f},
    {Bone::RightFoot, {0.0f, 0.0f, 0.0f}, 0.2f},
};

// Does what the three shapes have in common and returns the collider for its size to be set. The
// layer belongs to the whole bone object, so whatever else sits on that object changes layer too.
template <class Shape>
Shape& AddTrigger(SceneObject& bone, Vec3 center)
{
    bone.SetLayer(LayerManager::HitBoxLayer);
    auto& shape = bone.AddComponent<Shape>();
    shape.SetTrigger(true);
    shape.SetCenter(center);
    return shape;
}

void Add(SceneObject& bone, const Box& box)
{
    AddTrigger<BoxCollider>(bone, box.Center).SetSize(box.Size);
    bone.AddComponent<BodyHitBox>(box.On);
}

void Add(SceneObject& bone, const Sphere& sphere)
{
    AddTrigger<SphereCollider>(bone, sphere.Center).SetRadius(sphere.Radius);
    bone.AddComponent<BodyHitBox>(sphere.On);
}

void Add(SceneObject& bone, const Capsule& capsule)
{
    auto& shape = AddTrigger<CapsuleCollider>(bone, capsule.Center);
    // The tables place limb shapes along the bone's X axis, so the capsule has to lie along it as
    // well.
    shape.SetDirection(CapsuleAxis::X);
    shape.SetRadius(capsule.Radius);
    shape.SetHeight(capsule.Height);
    // Comes after the collider, because HandsHitBox::OnCreate subscribes to the colliders it finds
    // on the object.
    if (capsule.Strikes)
        bone.AddComponent<HandsHitBox>(capsule.On);
    else
        bone.AddComponent<BodyHitBox>(capsule.On);
}

void AddAll(const Character& character, const auto& shapes)
{
    for (const auto& shape : shapes) {
        // A rig without this bone simply gets no box for it. The type of the table's entries
        // selects the Add overload.
        if (SceneObject* bone = character.BoneTransform(shape.On))
            Add(*bone, shape);
    }
}

} // namespace

void AddHitBoxes(const Character& character)
{
    switch (character.ModelInfo().ID) {
    case HeadlessSphereModel:
        AddAll(character, HeadlessSphereTrunk);
        AddAll(character, SphereLimbs);
        break;
    case SphereModel:
        AddAll(character, SphereTrunk);
        AddAll(character, SphereLimbs);
        break;
    // Every model other than the two sphere ones uses the human layout.
    default:
        AddAll(character, Torso);
        AddAll(character, Head);
        AddAll(character, Limbs);
        break;
    }
}

} // namespace Quarro
