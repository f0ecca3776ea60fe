#pragma once

#include "client/core/input/InputBase.h"
#include "engine/base/Event.h"
#include "engine/input/NamedAxes.h"

namespace Quarro {

/// The named buttons and axes on a keyboard and a mouse. They rest while the player types, and a key typed into
/// the page stays the page's until it is released. Make it after the `MainControls`.
class StandaloneInput : public InputBase {
public:
    StandaloneInput();

    bool GetButton(std::string_view name, ButtonAction action) const override;
    float GetAxis(std::string_view name) const override { return m_Axes.Smoothed(name); }
    float GetAxisRaw(std::string_view name) const override { return m_Axes.Raw(name); }

private:
    NamedAxes m_Axes;
    Subscription m_Suspension;
};

} // namespace Quarro
