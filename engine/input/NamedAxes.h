#pragma once

#include "engine/base/Event.h"
#include "engine/input/ForeignKeys.h"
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

    /// While suspended everything reads as at rest. A key that goes down meanwhile is someone else's: it is taken no
    /// notice of until it has been released.
    void SetSuspended(bool suspended);

private:
    struct NamedAxis {
        std::vector<InputBinding> Bindings;
        float Raw = 0.0f;
        float Smoothed = 0.0f;
    };

    using ControlTest = bool (InputDevices::*)(const Control&) const;

    bool AnyControl(std::string_view name, ControlTest test) const;
    bool Passes(const Control& control, ControlTest test) const;
    void NoteForeignKeys();
    float RawValue(const NamedAxis& axis) const;
    void Update(NamedAxis& axis) const;

    const InputDevices& m_Devices;
    std::map<std::string, NamedAxis, std::less<>> m_Axes;
    bool m_Suspended = false;
    ForeignKeys m_ForeignKeys;
    Subscription m_Changes;
    Subscription m_Frames;
};

} // namespace Quarro
