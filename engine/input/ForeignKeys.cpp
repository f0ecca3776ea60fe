#include "engine/input/ForeignKeys.h"

#include "engine/input/InputBinding.h"
#include "engine/input/InputDevices.h"

namespace Quarro {

void ForeignKeys::Note(const InputBinding& binding, bool suspended)
{
    Note(binding.Positive, suspended);
    if (binding.Negative)
        Note(*binding.Negative, suspended);
}

Vec2 ForeignKeys::Read(const InputBinding& binding) const
{
    return binding.Negative ? Read(binding.Positive) - Read(*binding.Negative) : Read(binding.Positive);
}

/// A key typed into a text field must not walk or shoot once the field has let go of the keys.
void ForeignKeys::Note(const Control& control, bool suspended)
{
    if (control.Channel >= InputChannel::FirstMouseButton)
        return;
    if (suspended && m_Devices.WasPressedThisFrame(control))
        m_Keys.set(control.Channel);
    else if (!m_Devices.IsPressed(control))
        m_Keys.reset(control.Channel);
}

Vec2 ForeignKeys::Read(const Control& control) const
{
    return IsForeign(control) ? Vec2() : m_Devices.Read(control);
}

} // namespace Quarro
