#pragma once

#include "engine/base/Math.h"

#include <cstdint>

/// Chance for looks and sounds, never for secrets. Each thread has a generator of its own.
namespace Quarro::Random {

/// Makes this thread's numbers repeatable.
void Seed(std::uint32_t seed);

float Range(float min, float max);
/// From `min` up to but not including `end`; `min` when there is nothing between.
int Range(int min, int end);
Vec3 InsideUnitSphere();

} // namespace Quarro::Random
