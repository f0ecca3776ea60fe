#pragma once

#include "engine/base/Event.h"
#include "engine/input/InputBinding.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro {

/// Buttons and axes that are asked for by name. An axis made of keys also has a smoothed value, which gives a
/// keyboard something of a stick's feel. A name that was never defined reads as at rest. The devices outlive this.
class NamedAxes {
public:
    explicit NamedAxes(InputDevices& devices);
    NamedAxes(const NamedAxes&) = delete;
    NamedAxes& operator=(const NamedAxes&) = delete;

    /// A name may be defined more than once: the binding that is pushed furthest counts.
    void Define(const std::string& name, InputBinding binding);

    bool IsHeld(std::string_view name) const;
    bool WentDown(std::string_view name) const;
    bool WentUp(std::string_view name) const;
    float Raw(std::string_view name) const;
    float Smoothed(std::string_view name) const;

private:
    struct NamedAxis {
        std::vector<InputBinding> Bindings;
        float Raw = 0.0f;
        float Smoothed = 0.0f;
    };

    using ControlTest = bool (InputDevices::*)(const Control&) const;

    bool AnyControl(std::string_view name, ControlTest test) const;
    void Update(NamedAxis& axis) const;

    const InputDevices& m_Devices;
    std::map<std::string, NamedAxis, std::less<>> m_Axes;
    Subscription m_Frames;
};

} // namespace Quarro
