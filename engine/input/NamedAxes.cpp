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

NamedAxes::NamedAxes(InputDevices& devices) : m_Devices(devices)
{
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

bool NamedAxes::AnyControl(std::string_view name, ControlTest test) const
{
    const auto found = m_Axes.find(name);
    return found != m_Axes.end() && std::ranges::any_of(found->second.Bindings, [&](const InputBinding& binding) {
               return (m_Devices.*test)(binding.Positive) || (binding.Negative && (m_Devices.*test)(*binding.Negative));
           });
}

void NamedAxes::Update(NamedAxis& axis) const
{
    axis.Raw = 0.0f;
    for (const InputBinding& binding : axis.Bindings) {
        const float value = binding.Read(m_Devices).x;
        if (std::abs(value) > std::abs(axis.Raw))
            axis.Raw = value;
    }

    if (InputChannel::IsMovement(axis.Bindings.front().Positive.Channel)) {
        axis.Smoothed = axis.Raw;
        return;
    }
    // The opposite key takes over at once instead of first undoing the old direction.
    if (axis.Raw * axis.Smoothed < 0.0f)
        axis.Smoothed = 0.0f;
    axis.Smoothed = Math::MoveTowards(axis.Smoothed, axis.Raw, KeyAxisSpeed * Time::UnscaledDelta());
}

} // namespace Quarro
