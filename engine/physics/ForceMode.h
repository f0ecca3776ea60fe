#pragma once

namespace Quarro {

enum class ForceMode {
    /// Newtons, acting through the next physics step.
    Force,
    /// Metres per second squared, acting through the next step, whatever the mass.
    Acceleration,
    /// Newton-seconds, at once.
    Impulse,
    /// Metres per second, at once, whatever the mass.
    VelocityChange,
};

} // namespace Quarro
