#pragma once

#include <cstdint>

namespace Quarro {

/// An axis of the edited object, by the engine's name for it.
enum class AxisType : std::uint8_t { None, X, Y, Z };
/// A button of the gizmo.
enum class ControlType : std::uint8_t { None, X, Y, Z };
enum class ControlStyle : std::uint8_t { None, Hover, Active, Hidden };

} // namespace Quarro
