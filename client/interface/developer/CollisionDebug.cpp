/*
 * Casts one ray from the main camera straight ahead and writes the result to chat. If it hits, the
 * collider's ancestors are searched for the map object that owns it, and that object's name and
 * pose follow in a second message.
 */
#include "client/interface/developer/CollisionDebug.h"

#include "client/core/page/WebViewSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace Quarro {
namespace {

constexpr float ReachMetres = 100.0f;

void Report(std::string_view text)
{
    WebViewSystem::AddChatMessage(fmt::format("[Collision Debug] {}", text), WebViewSystem::NoticeColor);
}

std::string Describe(const Vec3& vector)
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z);
}

/// A map object keeps its colliders below a child named "Collision".
const SceneObject* FindMapObject(const SceneObject& collider)
{
    // The search starts at the collider's own object, and the nearest match upwards wins.
    for (const SceneObject* object = &collider; object; object = object->Parent()) {
        if (object->Name() == "Collision")
            return object->Parent();
    }
    return nullptr;
}

} // namespace

void ReportCollisionAhead()
{
    const SceneObject& eye = Camera::Main()->Object();
    // Triggers and other layers do not stop the ray.
    const std::optional<RayHit> hit = Physics::CastRay(eye.Position(), eye.Forward(), ReachMetres,
                                                       {.Layers = LayerMask::Of(Layer::Default), .HitTriggers = false});
    Report(hit ? "Has hit: True" : "Has hit: False");

    // Null both without a hit and for a collider outside any map object; only the first message is
    // sent then.
    if (const SceneObject* const object = hit ? FindMapObject(hit->Target->Object()) : nullptr) {
        Report(fmt::format("Hit object: {}, position: {}, rotation: {}", object->Name(), Describe(object->Position()),
                           Describe(object->EulerAngles())));
    }
}

} // namespace Quarro
