#include "engine/input/InputDevices.h"

#include "engine/platform/Window.h"
#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quarro {

namespace {

/// A real stick neither rests at exactly zero nor always reaches its rim.
float WithoutDeadZone(float value)
{
    constexpr float Inner = 0.125f;
    constexpr float Outer = 0.925f;
    return std::copysign(std::clamp((std::abs(value) - Inner) / (Outer - Inner), 0.0f, 1.0f), value);
}

} // namespace

InputDevices::InputDevices(Window& window)
    : m_Window(window),
      m_WindowEvents(window.OnEvent.Subscribe([this](const DeviceEvent& event) { m_Pending.emplace_back(event); })),
      m_FrameStarts(FrameLoop::Get().OnInput.Subscribe([this] { Update(); }))
{}

void InputDevices::Update()
{
    m_WentDown.reset();
    m_WentUp.reset();

    for (std::size_t channel = InputChannel::MouseDeltaX; InputChannel::IsMovement(channel); ++channel)
        Set(m_Hardware, channel, 0.0f);

    for (const HeldBackValue& change : std::exchange(m_HeldBack, {}))
        Set(change.IsDriven ? m_Driven : m_Hardware, change.Channel, change.Value);
    for (const auto& change : std::exchange(m_Pending, {}))
        std::visit([this](const auto& each) { Apply(each); }, change);

    // Movements show all at once, so that a handler that adds them up counts each only once.
    for (std::size_t channel = InputChannel::MouseDeltaX; InputChannel::IsMovement(channel); ++channel)
        m_Hardware[channel] = std::exchange(m_Gathered[channel], 0.0f);
    OnChanged.Raise();
    OnUpdated.Raise();
}

void InputDevices::Drive(const Control& control, Vec2 value)
{
    if (!Math::IsFinite(value.x) || !Math::IsFinite(value.y))
        return;

    const float x = control.Form == Control::Shape::NegativeHalf ? -value.x : value.x;
    m_Pending.emplace_back(DrivenValue{control.Channel, x});
    if (control.Form == Control::Shape::Pair)
        m_Pending.emplace_back(DrivenValue{control.Channel + 1, value.y});
}

Vec2 InputDevices::Read(const Control& control) const
{
    const float value = Value(control.Channel);
    switch (control.Form) {
    case Control::Shape::PositiveHalf:
        return {std::max(value, 0.0f), 0.0f};
    case Control::Shape::NegativeHalf:
        return {std::max(-value, 0.0f), 0.0f};
    case Control::Shape::Pair:
        return {value, Value(control.Channel + 1)};
    case Control::Shape::Scalar:
        break;
    }
    return {value, 0.0f};
}

bool InputDevices::IsPressed(const Control& control) const
{
    return glm::length(Read(control)) >= PressPoint;
}

void InputDevices::Apply(const DeviceEvent& event)
{
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        Set(m_Hardware, InputChannel::Of(key->Code), key->Pressed ? 1.0f : 0.0f);
    } else if (const auto* button = std::get_if<MouseButtonEvent>(&event)) {
        m_MousePosition = FromBottomLeft(button->Position);
        Set(m_Hardware, InputChannel::Of(button->Button), button->Pressed ? 1.0f : 0.0f);
    } else if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
        m_MousePosition = FromBottomLeft(move->Position);
        Move(InputChannel::MouseDeltaX, move->Delta.x);
        Move(InputChannel::MouseDeltaY, -move->Delta.y);
    } else if (const auto* wheel = std::get_if<MouseWheelEvent>(&event)) {
        Move(InputChannel::ScrollX, wheel->Notches.x * ScrollPerNotch);
        Move(InputChannel::ScrollY, wheel->Notches.y * ScrollPerNotch);
    } else if (const auto* gamepad = std::get_if<GamepadEvent>(&event)) {
        Set(m_Hardware, InputChannel::Of(gamepad->Control), WithoutDeadZone(gamepad->Value));
    } else if (const auto* touch = std::get_if<TouchEvent>(&event)) {
        Apply(*touch);
    } else if (const auto* focus = std::get_if<FocusEvent>(&event); focus && !focus->Focused) {
        ReleaseHardware();
    }
}

void InputDevices::Apply(const DrivenValue& driven)
{
    if (InputChannel::IsMovement(driven.Channel))
        Move(driven.Channel, driven.Value);
    else
        Set(m_Driven, driven.Channel, std::clamp(driven.Value, -1.0f, 1.0f));
}

void InputDevices::Apply(const TouchEvent& touch)
{
    const auto known = std::ranges::find(m_Touches, touch.Finger, &Touch::Finger);
    if (known == m_Touches.end()) {
        if (touch.Phase == TouchPhase::Start)
            m_Touches.push_back({touch.Finger, FromBottomLeft(touch.Position)});
    } else if (touch.Phase == TouchPhase::End) {
        m_Touches.erase(known);
    } else {
        known->Position = FromBottomLeft(touch.Position);
    }
}

/// Whatever is held when the focus goes is released in another window, and we would never hear of it.
void InputDevices::ReleaseHardware()
{
    for (std::size_t channel = 0; channel < InputChannel::Count; ++channel)
        Set(m_Hardware, channel, 0.0f);
}

void InputDevices::Set(Channels& source, std::size_t channel, float value)
{
    const bool isDriven = &source == &m_Driven;
    DropHeldBack(isDriven, channel);
    if (source[channel] == value)
        return;

    const bool wasPressed = IsPressed({channel});
    const float previous = std::exchange(source[channel], value);
    const bool isPressed = IsPressed({channel});
    // A tap of a touchpad, or a touch shorter than a frame, goes down and up between two frames. Its release waits for
    // the next frame, so that this one sees the press.
    if (wasPressed && !isPressed && m_WentDown[channel] && InputChannel::IsButton(channel)) {
        source[channel] = previous;
        m_HeldBack.push_back({isDriven, channel, value});
        return;
    }
    if (isPressed != wasPressed)
        (wasPressed ? m_WentUp : m_WentDown).set(channel);
    OnChanged.Raise();
}

/// A later value takes the place of a release that still waits: it is what the next frame would end on.
void InputDevices::DropHeldBack(bool isDriven, std::size_t channel)
{
    std::erase_if(m_HeldBack,
                  [&](const HeldBackValue& held) { return held.IsDriven == isDriven && held.Channel == channel; });
}

void InputDevices::Move(std::size_t channel, float amount)
{
    // Far more than any hand can move in a frame, and small enough that every later sum and rate stays finite.
    constexpr float LargestMovement = 1e6f;
    m_Gathered[channel] = std::clamp(m_Gathered[channel] + amount, -LargestMovement, LargestMovement);
}

float InputDevices::Value(std::size_t channel) const
{
    return std::abs(m_Driven[channel]) > std::abs(m_Hardware[channel]) ? m_Driven[channel] : m_Hardware[channel];
}

Vec2 InputDevices::FromBottomLeft(Vec2 position) const
{
    return {position.x, m_Window.Size().y - position.y};
}

} // namespace Quarro
