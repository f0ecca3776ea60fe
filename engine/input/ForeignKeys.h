#pragma once

#include "engine/base/Math.h"
#include "engine/input/Control.h"

#include <bitset>

namespace Quarro {

class InputDevices;
struct InputBinding;

/// The keys that went down while their reader was suspended, as while the player types into the page. Each is
/// someone else's until it has been released, however late that comes, and reads as at rest meanwhile. Only keys are
/// taken: a text field takes no clicks, sticks or fingers. Main thread only; the devices outlive this.
class ForeignKeys {
public:
    explicit ForeignKeys(const InputDevices& devices) : m_Devices(devices) {}

    /// Call after each change of the devices, and whenever the reader is suspended or resumed.
    void Note(const InputBinding& binding, bool suspended);

    bool IsForeign(const Control& control) const { return m_Keys[control.Channel]; }
    /// The binding's value, with its foreign keys at rest.
    Vec2 Read(const InputBinding& binding) const;

private:
    void Note(const Control& control, bool suspended);
    Vec2 Read(const Control& control) const;

    const InputDevices& m_Devices;
    std::bitset<InputChannel::Count> m_Keys;
};

} // namespace Quarro
