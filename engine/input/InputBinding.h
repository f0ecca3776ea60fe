#pragma once

#include "engine/base/Math.h"
#include "engine/input/Control.h"

#include <optional>
#include <string>

namespace Quarro {

class InputDevices;

/// What works an action: one control, or two that pull an axis in opposite directions.
struct InputBinding {
    Vec2 Read(const InputDevices& devices) const;
    /// "Space", or "A/D" for an axis.
    std::string Label() const;

    Control Positive;
    std::optional<Control> Negative{};
    /// The group of the control scheme that it belongs to; empty for all.
    std::string Group{};
};

} // namespace Quarro
