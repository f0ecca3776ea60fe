#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/Matchers.h"
#include "tests/support/RuntimeFixture.h"

namespace Quarro::Testing {

/// A box of the static world.
BoxCollider& AddBlock(Vec3 center, Vec3 size);
/// The same as twelve loose triangles.
MeshCollider& AddMeshBlock(Vec3 center, Vec3 size);
/// A level square of `cells` by `cells` quads that face up.
MeshCollider& AddMeshGround(Vec3 center, float side, int cells = 1);
/// A body with one box.
RigidBody& AddCrate(Vec3 center, Vec3 size = Vec3(1.0f));

class PhysicsFixture : public RuntimeFixture {
protected:
    static constexpr float StepSeconds = 0.03f;

    void RunSteps(int count = 1);

    PhysicsWorld m_Physics;
};

} // namespace Quarro::Testing
