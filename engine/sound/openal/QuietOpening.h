#pragma once

namespace Quarro::OpenAL {

/// While one lives, the system's sound library keeps its complaints off standard error. On a machine without a sound
/// card it prints a screen of them for every device that is tried; whoever opens a device says in the log, once and
/// plainly, what came of it. Main thread only, around the opening of a device.
class QuietOpening {
public:
    QuietOpening();
    QuietOpening(const QuietOpening&) = delete;
    QuietOpening& operator=(const QuietOpening&) = delete;
    ~QuietOpening();
};

} // namespace Quarro::OpenAL
