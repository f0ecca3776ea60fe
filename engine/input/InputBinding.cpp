/*
 * Reads an axis as its positive control minus its negative one, so that both held at 1 cancel out
 * to 0.
 */
#include "engine/input/InputBinding.h"

#include "engine/input/InputDevices.h"

namespace Quarro {

Vec2 InputBinding::Read(const InputDevices& devices) const
{
    return Negative ? devices.Read(Positive) - devices.Read(*Negative) : devices.Read(Positive);
}

std::string InputBinding::Label() const
{
    return Negative ? Negative->Label() + "/" + Positive.Label() : Positive.Label();
}

} // namespace Quarro
