/*
 * Hides the photographer and drives the main camera's field of view for as long as the object
 * lives. The constructor remembers which renderers it switched off, and the destructor turns those
 * on again and resets the view. TakePhoto needs no instance: it renders to a file and then tells
 * the page its name.
 */
#include "client/players/weapons/Viewfinder.h"

#include "client/core/Config.h"
#include "client/core/Game.h"
#include "client/core/input/MainControls.h"
#include "client/core/page/WebViewSystem.h"
#include "client/interface/camera/MainCamera.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Png.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

namespace Quarro {

namespace {

constexpr float MaxZoom = 5000.0f;
constexpr float ZoomPerDegree = 150.0f;

} // namespace

Viewfinder::Viewfinder(SceneObject& photographer)
{
    MainCamera::Get().InstantTargetUpdate();
    for (Drawable* renderer : photographer.GetComponentsInTree<Drawable>()) {
        // Only renderers that were on are remembered, so the destructor does not reveal one that
        // was already hidden.
        if (renderer->IsEnabled()) {
            renderer->SetEnabled(false);
            m_DisabledRenderers.emplace_back(renderer);
        }
    }
    m_ZoomInput = Game::Controls().UI().Zoom().OnPerformed.Subscribe(
        [this](const InputAction& action) { Zoom(action.ReadFloat()); });
}

Viewfinder::~Viewfinder()
{
    // There may be no main camera left by now, and then there is no view to restore.
    if (MainCamera* camera = MainCamera::Find()) {
        camera->FieldOfView = MainCamera::DefaultFieldOfView;
        camera->InstantTargetUpdate();
    }
    for (const Handle<Drawable>& renderer : m_DisabledRenderers) {
        if (renderer)
            renderer->SetEnabled(true);
    }
}

void Viewfinder::Zoom(float change)
{
    m_CameraZoom = Math::Clamp(m_CameraZoom + change, 0.0f, MaxZoom);
    // The full zoom of 5000 takes 5000 / 150, about 33.3 degrees, off the default field of view.
    MainCamera::Get().FieldOfView = MainCamera::DefaultFieldOfView - m_CameraZoom / ZoomPerDegree;
}

void Viewfinder::TakePhoto()
{
    // One count for the whole run, so that a new character overwrites no photo.
    static int photoIndex = 0;
    const std::string name = fmt::format("photo/{}.png", photoIndex++);

    try {
        const Vec2i size = Renderer::ScreenSize();
        RenderTarget film(size.x, size.y);
        MainCamera::Get().RenderCamera().RenderTo(film);
        Png::Write(Config::WebViewPath() / name, film.ReadPixels());
    } catch (const std::exception& failure) {
        Log::Error("Could not save {}: {}", name, failure.what());
        // The page must not be told of a photo that was not written. Its number stays used up.
        return;
    }
    WebViewSystem::ExecuteJavaScript(fmt::format("window.onTakePhoto('{}')", name));
}

} // namespace Quarro
