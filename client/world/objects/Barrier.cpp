#include "client/world/objects/Barrier.h"

#include "engine/scene/SceneObject.h"

namespace Quarro {

void Barrier::OnSceneObjectCreated()
{
    constexpr float RaisedDegrees = 300.0f;

    MapObjectPlace::OnSceneObjectCreated();
    Object()->SetLocalRotation(Object()->LocalRotation() * Math::AngleAxis(RaisedDegrees, Axis::Right));
}

} // namespace Quarro
