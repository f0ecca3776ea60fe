/*
 * Answers button and axis queries from whatever `Source` returns at that moment, and builds
 * gestures on top of them. The gestures keep press times by button name in `m_ButtonDownTime`,
 * which all three share, and compare them with unscaled time, so slowing the game does not stretch
 * them.
 */
#include "client/core/input/PlayerInput.h"

#include "engine/async/Time.h"
#include "engine/input/InputDevices.h"
#include "engine/platform/Window.h"

namespace Quarro {

namespace {

/// Whether `time` lies in an earlier frame, but close enough to belong to the same gesture.
bool WasJustNow(double time)
{
    constexpr double GestureSeconds = 0.2;
    // A press at 10.00 counts at 10.15 but not at 10.25, nor in the very frame that recorded it.
    return time != Time::UnscaledNow() && Time::UnscaledNow() - time < GestureSeconds;
}

} // namespace

bool PlayerInput::GetButton(std::string_view name) const
{
    return Ask(name, InputBase::ButtonAction::GetButton);
}

bool PlayerInput::GetButtonDown(std::string_view name) const
{
    return Ask(name, InputBase::ButtonAction::GetButtonDown);
}

bool PlayerInput::GetButtonUp(std::string_view name) const
{
    return Ask(name, InputBase::ButtonAction::GetButtonUp);
}

float PlayerInput::GetAxis(std::string_view name) const
{
    return Source() ? Source()->GetAxis(name) : 0.0f;
}

float PlayerInput::GetAxisRaw(std::string_view name) const
{
    return Source() ? Source()->GetAxisRaw(name) : 0.0f;
}

bool PlayerInput::GetDoublePress(const std::string& name)
{
    if (!GetButtonDown(name))
        return false;
    if (m_ButtonDownTime.contains(name) && WasJustNow(m_ButtonDownTime[name]))
        return true;
    // This press becomes the first of a possible pair.
    m_ButtonDownTime[name] = Time::UnscaledNow();
    return false;
}

bool PlayerInput::GetTap(const std::string& name)
{
    if (GetButton(name)) {
        // `try_emplace` keeps the time of the first held frame; overwriting it would turn the end
        // of a long hold into a tap.
        m_ButtonDownTime.try_emplace(name, Time::UnscaledNow());
        return false;
    }
    // Taking the entry out makes the release count once, since later frames at rest find nothing.
    const auto press = m_ButtonDownTime.extract(name);
    return press && WasJustNow(press.mapped());
}

bool PlayerInput::GetLongPress(const std::string& name, float durationSeconds, bool waitForRelease)
{
    const double now = Time::UnscaledNow();
    const bool isHeld = GetButton(name);
    // At rest this records an up time, which the later release needs: without one, the release is
    // itself the first sight and returns false.
    const bool isFirstSight = (isHeld ? m_ButtonDownTime : m_ButtonUpTime).try_emplace(name, now).second;
    if (isFirstSight || !m_ButtonDownTime.contains(name))
        return false;

    double& downTime = m_ButtonDownTime[name];
    if (isHeld) {
        // An up time later than the down time means that a release came in between, so the clock
        // restarts.
        const bool isNewPress = m_ButtonUpTime.contains(name) && m_ButtonUpTime[name] > downTime;
        if (isNewPress)
            downTime = now;
        return !waitForRelease && downTime + durationSeconds <= now;
    }

    double& upTime = m_ButtonUpTime[name];
    // The release was already handled in an earlier frame.
    if (downTime <= upTime)
        return false;
    upTime = now;
    return waitForRelease && downTime + durationSeconds <= now;
}

Vec2 PlayerInput::GetMousePosition() const
{
    const InputDevices& devices = InputDevices::Get();
    return devices.Touches().empty() ? devices.MousePosition() : devices.Touches().front().Position;
}

bool PlayerInput::IsCursorVisible() const
{
    return Window::Get().IsCursorVisible();
}

void PlayerInput::EnableGameplayInput(bool enable)
{
    SetEnabled(enable);
    if (!enable) {
        RawLookVector = Vec2();
        CurrentLookVector = Vec2();
    } else if (!m_Focus) {
        OnApplicationFocus(true);
    }
}

bool PlayerInput::Ask(std::string_view name, InputBase::ButtonAction action) const
{
    return Source() && Source()->GetButton(name, action);
}

} // namespace Quarro
