/*
 * Keeps a raw and a smoothed value for each named axis and answers whether its controls are held,
 * went down or went up. Both values are worked out once a frame and stored, while the press
 * queries ask the devices at the time of the call. An unknown name reads as zero or false.
 */
#include "engine/input/NamedAxes.h"

#include "engine/async/Time.h"
#include "engine/input/InputDevices.h"

#include <algorithm>
#include <cmath>

namespace Quarro {

namespace {

/// How fast a key axis follows its keys, in full deflections a second.
constexpr float KeyAxisSpeed = 3.0f;

} // namespace

NamedAxes::NamedAxes(InputDevices& devices) : m_Devices(devices), m_ForeignKeys(devices)
{
    // Noted at each change and not just once a frame: a key released and pressed again within a
    // frame would otherwise look as if it had stayed down.
    m_Changes = devices.OnChanged.Subscribe([this] { NoteForeignKeys(); });
    m_Frames = devices.OnUpdated.Subscribe([this] {
        for (auto& [name, axis] : m_Axes)
            Update(axis);
    });
}

void NamedAxes::Define(const std::string& name, InputBinding binding)
{
    m_Axes[name].Bindings.push_back(std::move(binding));
}

bool NamedAxes::IsHeld(std::string_view name) const
{
    return AnyControl(name, &InputDevices::IsPressed);
}

bool NamedAxes::WentDown(std::string_view name) const
{
    return AnyControl(name, &InputDevices::WasPressedThisFrame);
}

bool NamedAxes::WentUp(std::string_view name) const
{
    return AnyControl(name, &InputDevices::WasReleasedThisFrame);
}

float NamedAxes::Raw(std::string_view name) const
{
    const auto found = m_Axes.find(name);
    return found == m_Axes.end() ? 0.0f : found->second.Raw;
}

float NamedAxes::Smoothed(std::string_view name) const
{
    const auto found = m_Axes.find(name);
    return found == m_Axes.end() ? 0.0f : found->second.Smoothed;
}

void NamedAxes::SetSuspended(bool suspended)
{
    m_Suspended = suspended;
    NoteForeignKeys();
    // The smoothed values move on once a frame, as ever.
    for (auto& [name, axis] : m_Axes) {
        // Raw is renewed at once, so that a reader later in this frame does not get the value from
        // before the switch. It depends on the flag and the foreign keys, which are therefore
        // settled first.
        axis.Raw = RawValue(axis);
        if (suspended)
            axis.Smoothed = 0.0f;
    }
}

bool NamedAxes::AnyControl(std::string_view name, ControlTest test) const
{
    const auto found = m_Axes.find(name);
    return found != m_Axes.end() && std::ranges::any_of(found->second.Bindings, [&](const InputBinding& binding) {
               return Passes(binding.Positive, test) || (binding.Negative && Passes(*binding.Negative, test));
           });
}

bool NamedAxes::Passes(const Control& control, ControlTest test) const
{
    return !m_Suspended && !m_ForeignKeys.IsForeign(control) && (m_Devices.*test)(control);
}

void NamedAxes::NoteForeignKeys()
{
    for (const auto& [name, axis] : m_Axes) {
        for (const InputBinding& binding : axis.Bindings)
            m_ForeignKeys.Note(binding, m_Suspended);
    }
}

float NamedAxes::RawValue(const NamedAxis& axis) const
{
    float raw = 0.0f;
    if (m_Suspended)
        return raw;
    for (const InputBinding& binding : axis.Bindings) {
        const float value = m_ForeignKeys.Read(binding).x;
        // Bindings do not add up: the one pushed furthest wins, with its sign.
        if (std::abs(value) > std::abs(raw))
            raw = value;
    }
    return raw;
}

void NamedAxes::Update(NamedAxis& axis) const
{
    axis.Raw = RawValue(axis);

    // The first binding decides for the whole axis; Define adds it as it creates the entry, so
    // there is one. A movement is already an amount per frame and is not eased.
    if (InputChannel::IsMovement(axis.Bindings.front().Positive.Channel)) {
        axis.Smoothed = axis.Raw;
        return;
    }
    // The opposite key takes over at once instead of first undoing the old direction.
    if (axis.Raw * axis.Smoothed < 0.0f)
        axis.Smoothed = 0.0f;
    // A frame of 0.02 s moves the value by at most 0.06, so 0 to 1 takes a third of a second. When
    // the keys reverse from 1 to -1, the step starts from 0 and gives -0.06.
    axis.Smoothed = Math::MoveTowards(axis.Smoothed, axis.Raw, KeyAxisSpeed * Time::UnscaledDelta());
}

} // namespace Quarro
