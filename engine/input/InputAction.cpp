/*
 * Turns the readings of an action's bindings into a stored value, press and release frames, and
 * events. Follow decides what the action may see, then Change stores it and tells the listeners.
 * Processors run at each read, so the stored value stays as the controls gave it.
 */
#include "engine/input/InputAction.h"

#include "engine/async/Time.h"
#include "engine/input/InputDevices.h"

#include <utility>

namespace Quarro {

namespace {

constexpr Vec2 Rest(0.0f, 0.0f);

bool CountsAsPressed(Vec2 value)
{
    return glm::length(value) >= InputDevices::PressPoint;
}

} // namespace

InputAction::InputAction(std::string name, InputActionType type, std::vector<InputProcessor> processors)
    : m_Name(std::move(name)), m_Type(type), m_Processors(std::move(processors))
{}

Vec2 InputAction::ReadVector() const
{
    Vec2 value = m_Value;
    for (const InputProcessor& process : m_Processors)
        value = process(value);
    return value;
}

bool InputAction::IsPressed() const
{
    // The unprocessed value is tested, so a processor that scales 1 down to 0.1 does not undo the
    // press.
    return CountsAsPressed(m_Value);
}

bool InputAction::WasPressedThisFrame() const
{
    return m_PressFrame == Time::Frame();
}

bool InputAction::WasReleasedThisFrame() const
{
    return m_ReleaseFrame == Time::Frame();
}

void InputAction::AddBinding(InputBinding binding)
{
    m_Bindings.push_back(std::move(binding));
}

std::string InputAction::BindingDisplayText() const
{
    std::string text;
    for (const InputBinding& binding : m_Bindings)
        text += (text.empty() ? "" : " | ") + binding.Label();
    return text;
}

void InputAction::Follow(Vec2 value, bool live)
{
    if (m_Type == InputActionType::Button) {
        // The click that closes a menu must not also fire the weapon.
        const bool held = CountsAsPressed(value);
        // A button at 0.5 or more while the action is not live stays silent once it is live again,
        // until a reading below 0.5 clears the flag.
        m_AwaitsRelease = held && (m_AwaitsRelease || !live);
        if (!held || m_AwaitsRelease)
            value = Rest;
    }
    Change(live ? value : Rest);
}

void InputAction::Change(Vec2 value)
{
    if (value == m_Value)
        return;

    // The value and the frames are set before the events, so that a handler reads the new state.
    const Vec2 previous = std::exchange(m_Value, value);
    if (CountsAsPressed(value) != CountsAsPressed(previous))
        (CountsAsPressed(value) ? m_PressFrame : m_ReleaseFrame) = Time::Frame();

    if (value == Rest) {
        OnCanceled.Raise(*this);
        return;
    }
    if (previous == Rest)
        OnStarted.Raise(*this);
    // A button going from 0.6 to 0.9 raises nothing, while a Value action performs again.
    if (previous == Rest || m_Type == InputActionType::Value)
        OnPerformed.Raise(*this);
}

} // namespace Quarro
