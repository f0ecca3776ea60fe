#pragma once

namespace Quarro {

enum class CameraMode { None, Ped, Vehicle, Fly, Interpolate };

/// `Move` runs at one speed. `Cut`, despite its name, eases in and out.
enum class CameraInterpolateMode { None, Move, Cut };

} // namespace Quarro
