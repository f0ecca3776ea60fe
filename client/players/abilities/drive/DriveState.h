#pragma once

namespace Quarro {

enum class DriveState {
    /// Walking to the point beside the seat.
    Move,
    /// Lining up with the door and opening it.
    Open,
    /// Never entered: a locked door ends in `Close`.
    Locked,
    GetIn,
    SitDriver,
    SitPassenger,
    /// Closing the door from inside.
    SitClose,
    GetOut,
    /// Closing the door from outside.
    Close,
};

} // namespace Quarro
