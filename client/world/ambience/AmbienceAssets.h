/*
 * Addresses of the assets that the sky, the lighting and the clouds load once the catalogs are
 * there; the lighting and the clouds share the weather configuration.
 */
#pragma once

#include <string_view>

/// Where the ambience finds its content.
namespace Quarro::AmbienceAssets {

inline constexpr std::string_view SkyConfig = "Assets/Configs/Ambience/SkyConfig.asset";
inline constexpr std::string_view LightingConfig = "Assets/Configs/Ambience/LightingConfig.asset";
inline constexpr std::string_view WeatherConfig = "Assets/Configs/Ambience/ClearSky.asset";
inline constexpr std::string_view Clouds = "Assets/Prefabs/Effects/Clouds/ParticleClouds.prefab";

} // namespace Quarro::AmbienceAssets
