/*
 * Turns the page's touch, mouse and pinch events into camera and pointer input. Registration waits
 * until the pages are ready for bindings; after that, taps and waypoints go to WorldPicking,
 * pinches change the camera's distance, and presses go to m_Pointers with their phase.
 */
#include "client/interface/pointer/PageGestures.h"

#include "client/core/page/WebViewSystem.h"
#include "client/interface/camera/MainCamera.h"
#include "client/interface/pointer/WorldPicking.h"

namespace Quarro {

namespace {

constexpr float MetresPerPinch = 10.0f;

/// The camera does not turn while the player zooms.
void SetPinching(bool isPinching)
{
    MainCamera::Get().Input().Enabled = !isPinching;
}

void OnPinchGestureMove(float delta)
{
    MainCamera& camera = MainCamera::Get();
    // A positive delta brings the camera closer: from a distance of 8, a delta of 0.3 gives 8 - 10
    // * 0.3 = 5, which is then held within the camera's own limits.
    camera.Distance =
        Math::Clamp(camera.Distance - MetresPerPinch * delta, camera.GetMinDistance(), camera.GetMaxDistance());
}

} // namespace

void PageGestures::OnCreate()
{
    m_PagesReady = WebViewSystem::ReadyForBindings([this] { RegisterBindings(); });
}

void PageGestures::RegisterBindings()
{
    WebViewSystem::RegisterForEvent("SetWaypoint", WorldPicking::SetWaypoint);
    WebViewSystem::RegisterForEvent("OnScreenTap", WorldPicking::OnScreenTap);
    WebViewSystem::RegisterForEvent("PinchGestureStart", [] { SetPinching(true); });
    // Turns the camera's input back on after PinchGestureStart has switched it off, so the two
    // events must come in pairs.
    WebViewSystem::RegisterForEvent("PinchGestureEnd", [] { SetPinching(false); });
    WebViewSystem::RegisterForEvent("PinchGestureMove", OnPinchGestureMove);
    BindPointers(PointerPhase::Down, "TouchStart", "MouseDown");
    BindPointers(PointerPhase::Up, "TouchEnd", "MouseUp");
    BindPointers(PointerPhase::Move, "TouchMove", "MouseMove");
}

void PageGestures::BindPointers(PointerPhase phase, const char* touchEvent, const char* mouseEvent)
{
    // The phase is captured by value, since the handler runs long after this method has returned.
    // The first number is a finger's id here but a button in the mouse handler, hence two separate
    // calls.
    WebViewSystem::RegisterForEvent(touchEvent, [this, phase](int id, float x, float y, const std::string& target) {
        m_Pointers.OnTouchEvent(phase, id, {x, y}, target);
    });
    WebViewSystem::RegisterForEvent(mouseEvent, [this, phase](int button, float x, float y, const std::string& target) {
        m_Pointers.OnMouseEvent(phase, button, {x, y}, target);
    });
}

} // namespace Quarro
