/*
 * Listens for events from the page and turns them into scene objects that drive input controls.
 * Once `WebViewSystem` is ready, `RegisterBindings` hooks the events up. A create event adds a
 * child object and files it under its path; the touch events look that path up in `m_Controls` and
 * call the control found there.
 */
#include "client/core/input/OnScreenControls.h"

#include "client/core/input/OnWebViewScreenControl.h"
#include "client/core/page/WebViewSystem.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

namespace {

/// A page measures a stick in its own width, of which the knob travels half.
constexpr float MoveScale = 2.0f;

} // namespace

void OnScreenControls::OnCreate()
{
    m_PagesReady = WebViewSystem::ReadyForBindings([this] { RegisterBindings(); });
}

void OnScreenControls::RegisterBindings()
{
    using Target = OnWebViewScreenControl;
    BindCreation<OnWebViewScreenButton>("OnScreenButtonCreate");
    BindCreation<OnWebViewScreenStick>("OnScreenJoystickCreate");
    BindCreation<OnWebViewScreenTouchPad>("OnScreenTouchPadCreate");
    BindControl("OnScreenControlTouchStart", [](Target& control) { control.OnTouchStart(); });
    // With the scale of 2, a knob moved by 0.5 of the stick's width sends 1.
    BindControl<float, float>("OnScreenControlTouchMove", [](Target& control, float deltaX, float deltaY) {
        control.OnTouchMove(Vec2(deltaX, deltaY) * MoveScale);
    });
    BindControl("OnScreenControlTouchEnd", [](Target& control) { control.OnTouchEnd(); });
    BindControl<float>("OnScreenControlSetValue", [](Target& control, float value) { control.SetValue(value); });
    BindControl("OnScreenControlRemove", [this](Target& control) {
        // It lets go now: at the frame's end it would undo the press of a successor on the same path.
        control.SetEnabled(false);
        control.Object().Destroy();
        // `Path` reads from the control itself, so this relies on `Destroy` keeping the object
        // until the frame's end.
        m_Controls.erase(control.Path());
    });
}

template <class Kind>
void OnScreenControls::BindCreation(const char* event)
{
    WebViewSystem::RegisterForEvent(event, [this](const std::string& path) {
        // A page that loads again may ask for the same paths; the control already there is kept,
        // not doubled.
        if (m_Controls.contains(path))
            return;
        Kind& control = SceneObject::Create(path, &Object()).AddComponent<Kind>();
        // This path must equal the map key, as removal erases by `Path`.
        control.SetPath(path);
        m_Controls.emplace(path, &control);
    });
}

template <class... Arguments, class Handler>
void OnScreenControls::BindControl(const char* event, Handler handler)
{
    WebViewSystem::RegisterForEvent(event, [this, handler](const std::string& path, Arguments... arguments) {
        if (const auto found = m_Controls.find(path); found != m_Controls.end())
            handler(*found->second, arguments...);
    });
}

} // namespace Quarro
