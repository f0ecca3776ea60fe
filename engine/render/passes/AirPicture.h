#pragma once

#include "engine/render/gl/Calls.h"
#include "engine/render/passes/FrameUniforms.h"

#include <optional>

namespace Quarro {

struct View;

namespace Gl {
class Device;
} // namespace Gl

/// The small picture of the air behind a view, which fog fades into. A view that holds still under a sky that stays
/// the same would draw the same picture again, so it is drawn only when the view's rays or the sky's colours change.
/// Main thread.
class AirPicture {
public:
    /// Makes it show the air behind `view` under the sky of `frame`, whose block is in use, and binds it for the fog.
    void Show(Gl::Device& device, const View& view, const FrameUniforms& frame);

private:
    /// All that the air depends on: the rays of the view, and what `AirColor` in Sky.frag reads of the frame.
    struct Inputs {
        Quat Rotation;
        Vec2 HalfTangents;
        bool IsOrthographic = false;
        Vec4 ToSun;
        Vec4 SunColor;
        Vec4 FogColor;
        std::array<Vec4, FrameUniforms::SkyStops> SkyFront;
        std::array<Vec4, FrameUniforms::SkyStops> SkyBack;

        bool operator==(const Inputs&) const = default;
    };

    static Inputs InputsOf(const View& view, const FrameUniforms& frame);

    /// The air changes slowly across a view, and fog only fades into it, so a small picture does.
    static constexpr Vec2i Pixels{96, 72};

    Gl::ColorBuffer m_Picture{Pixels};
    std::optional<Inputs> m_Shown;
};

} // namespace Quarro
