#pragma once

#include "engine/base/Color.h"

#include <memory>
#include <vector>

namespace Quarro {
class Texture;
}

/// Weather that changes through the day. The game has one weather so far, and reads none of these.
namespace Quarro::Configs {

enum class WeatherType { ClearSky, RainLite, Rain, ThunderStorm, Snow };

struct WeatherTable {
    float intensity = 0.0f;
    Color lightColor;
    float sunRotation = 0.0f;
    Color starsColor;
    Color moon;
    float skyExposure = 1.0f;
    float sunSize = 0.04f;
    Color skyColor;
    Color equatorColor;
    Color groundColor;
    bool fog = false;
    Color fogColor;
    float start = 0.0f;
    float end = 300.0f;
};

struct WeatherCycle {
    WeatherType weatherType = WeatherType::ClearSky;
    std::vector<WeatherTable> cycle;
    std::shared_ptr<Texture> skyMeshUp;
    std::shared_ptr<Texture> skyMeshDown;
};

struct Weathers {
    std::vector<WeatherCycle> List;
};

} // namespace Quarro::Configs
