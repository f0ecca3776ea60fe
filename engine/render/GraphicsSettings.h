#pragma once

#include "engine/base/Service.h"

namespace Quarro {

/// How much effort goes into a picture. The renderer owns it and reads it each frame, taking any value that is out of
/// range as the nearest that it can do. Main thread.
struct GraphicsSettings : Service<GraphicsSettings> {
    /// 0 to 4: how many lamps shine at once, and from 2 up softer shadow edges.
    int QualityLevel = 1;
    /// The scene's resolution as a share of the window's; the interface is always at full size.
    float RenderScale = 1.0f;
    /// Highlights roll off instead of clipping.
    bool Hdr = true;
    /// Samples a pixel: 0, 2, 4 or 8.
    int AntiAliasing = 0;

    /// Metres; 0 switches shadows off.
    float ShadowDistance = 100.0f;
    /// 1 to 4. More make near shadows sharper.
    int ShadowCascades = 1;

    /// Multiplies how large objects seem when a level of detail is chosen.
    float LodBias = 1.0f;

    bool AnisotropicFiltering = false;
    /// How many of their largest mipmap levels the scene's textures go without.
    int SkippedMipLevels = 0;
    /// Above this, textures that are not in view leave the GPU.
    int TextureBudgetMegabytes = 256;
};

} // namespace Quarro
