#pragma once

#include "engine/base/Service.h"
#include "engine/render/Roster.h"

namespace Quarro {

class Camera;
class Drawable;
class Light;

/// The enabled components that take part in a picture. They enter and leave by themselves; the renderer owns it.
struct RenderScene : Service<RenderScene> {
    Roster<Camera> Cameras;
    Roster<Drawable> Drawables;
    Roster<Light> Lights;
};

} // namespace Quarro
