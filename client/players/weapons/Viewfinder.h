#pragma once

#include "engine/base/Event.h"
#include "engine/base/Handle.h"

#include <vector>

namespace Quarro {

class Drawable;
class SceneObject;

/// The local player's look through a photo camera. While it exists the photographer is hidden and the view zooms.
class Viewfinder {
public:
    explicit Viewfinder(SceneObject& photographer);
    ~Viewfinder();
    Viewfinder(const Viewfinder&) = delete;
    Viewfinder& operator=(const Viewfinder&) = delete;

    /// Saves what the main camera sees where the page can show it, and tells the page. A failure is logged.
    static void TakePhoto();

private:
    void Zoom(float change);

    std::vector<Handle<Drawable>> m_DisabledRenderers;
    float m_CameraZoom = 0.0f;
    Subscription m_ZoomInput;
};

} // namespace Quarro
