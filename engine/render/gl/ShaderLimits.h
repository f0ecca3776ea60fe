#pragma once

/// Sizes that the shaders are compiled with.
namespace Quarro::ShaderLimits {

/// Both fit the 16 KB that every device allows a uniform block.
inline constexpr int MaxJoints = 256;
inline constexpr int MaxLamps = 128;

/// The cells of the lamp grid: across the picture, up it, and into it.
inline constexpr int GridColumns = 32;
inline constexpr int GridRows = 18;
inline constexpr int GridSlices = 16;

} // namespace Quarro::ShaderLimits
