#include "engine/base/Random.h"

#include <random>

namespace Quarro::Random {
namespace {

std::mt19937& Generator()
{
    thread_local std::mt19937 generator{std::random_device()()};
    return generator;
}

} // namespace

void Seed(std::uint32_t seed)
{
    Generator().seed(seed);
}

float Range(float min, float max)
{
    return Math::Lerp(min, max, std::uniform_real_distribution<float>()(Generator()));
}

int Range(int min, int end)
{
    return end <= min ? min : std::uniform_int_distribution(min, end - 1)(Generator());
}

Vec3 InsideUnitSphere()
{
    Vec3 point;
    do
        point = {Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    while (Math::LengthSquared(point) > 1.0f);
    return point;
}

} // namespace Quarro::Random
