/*
 * Takes a snapshot of the view and frame values, compares it with the one behind the picture last
 * drawn, redraws on a difference and binds the picture either way.
 */
#include "engine/render/passes/AirPicture.h"

#include "engine/render/View.h"
#include "engine/render/passes/SkyPass.h"

namespace Quarro {

void AirPicture::Show(Gl::Device& device, const View& view, const FrameUniforms& frame)
{
    const Inputs inputs = InputsOf(view, frame);
    // An empty `m_Shown` differs from any inputs, so the first call draws.
    if (m_Shown != inputs) {
        DrawAir(device, view, m_Picture);
        m_Shown = inputs;
    }
    Gl::BindTexture(Gl::Unit::Air, m_Picture.Picture);
}

AirPicture::Inputs AirPicture::InputsOf(const View& view, const FrameUniforms& frame)
{
    return {
        .Rotation = view.Rotation,
        .HalfTangents = view.HalfTangents(),
        .IsOrthographic = view.IsOrthographic(),
        .ToSun = frame.ToSun,
        .SunColor = frame.SunColor,
        .FogColor = frame.FogColor,
        .SkyFront = frame.SkyFront,
        .SkyBack = frame.SkyBack,
    };
}

} // namespace Quarro
