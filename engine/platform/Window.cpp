/*
 * Gives the game one window to talk to, whether or not a native one stands behind it. `PollEvents`
 * gathers injected and device events, turns the mouse into a finger if asked, and passes each to
 * `Deliver`, which updates the window's state before raising it. Without graphics, `m_Native`
 * stays null and calls fall back on defaults or do nothing.
 */
#include "engine/platform/Window.h"

#include "engine/platform/NativeWindow.h"

#include <utility>

namespace Quarro {

namespace {

constexpr float UsualDpi = 96.0f;

} // namespace

Window::Window(WindowOptions options) : m_Options(std::move(options))
{
    // The size asked for then stands as the picture's size.
    if (m_Options.Mode == WindowMode::NoGraphics)
        return;

    m_Native = std::make_unique<NativeWindow>(m_Options);
    const ResizeEvent size = m_Native->PictureSize();
    m_Options.Width = size.Width;
    m_Options.Height = size.Height;
}

Window::~Window() = default;

void Window::PollEvents()
{
    // Emptying the queue first means that an event injected by a handler waits for the next call
    // and does not disturb this loop. Injected events go ahead of the devices' own.
    std::vector<DeviceEvent> events = std::exchange(m_Pending, {});
    if (m_Options.Mode == WindowMode::Desktop)
        m_Native->ReadEvents(events);

    for (const DeviceEvent& event : events) {
        if (!m_Options.MouseIsFinger)
            Deliver(event);
        else if (const std::optional<DeviceEvent> converted = AsFinger(event))
            Deliver(*converted);
    }
}

void Window::Inject(const DeviceEvent& event)
{
    m_Pending.push_back(event);
}

void Window::Present()
{
    if (m_Native)
        m_Native->Present();
}

void Window::SetVSync(bool enabled)
{
    if (m_Options.Mode == WindowMode::Desktop)
        m_Native->SetVSync(enabled);
}

void Window::KeepScreenAwake()
{
    if (m_Native)
        m_Native->KeepScreenAwake();
}

Vec2 Window::Size() const
{
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

float Window::Dpi() const
{
    return m_Native ? m_Native->Dpi().value_or(UsualDpi) : UsualDpi;
}

std::string Window::KeyboardLayoutName() const
{
    return m_Native ? m_Native->KeyboardLayoutName() : "US";
}

void Window::SetCursorLock(CursorLock lock)
{
    m_CursorLock = lock;
    ApplyCursor();
}

void Window::SetCursorVisible(bool visible)
{
    m_CursorVisible = visible;
    ApplyCursor();
}

std::optional<DeviceEvent> Window::AsFinger(const DeviceEvent& event)
{
    if (const auto* button = std::get_if<MouseButtonEvent>(&event)) {
        // Other buttons are dropped, as is a press while the finger is down or a release while it
        // is up. Press, move, release thus becomes `Start`, `Move`, `End`.
        if (button->Button != MouseButton::Left || button->Pressed == m_FingerDown)
            return std::nullopt;
        m_FingerDown = button->Pressed;
        return TouchEvent{.Phase = m_FingerDown ? TouchPhase::Start : TouchPhase::End, .Position = button->Position};
    }
    if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
        // A finger that is not touching the screen has no position to report.
        if (!m_FingerDown)
            return std::nullopt;
        return TouchEvent{.Phase = TouchPhase::Move, .Position = move->Position};
    }
    // Whatever is neither a mouse button nor a mouse move passes unchanged.
    return event;
}

void Window::Deliver(const DeviceEvent& event)
{
    if (const auto* focus = std::get_if<FocusEvent>(&event))
        m_HasFocus = focus->Focused;
    if (const auto* resize = std::get_if<ResizeEvent>(&event)) {
        m_Options.Width = resize->Width;
        m_Options.Height = resize->Height;
    }
    OnEvent.Raise(event);
}

void Window::ApplyCursor()
{
    // In the other cases the wish is only remembered, so the getters still return what was set.
    if (m_Options.Mode == WindowMode::Desktop && !m_Options.MouseIsFinger)
        m_Native->SetCursor(m_CursorLock, m_CursorVisible);
}

} // namespace Quarro
