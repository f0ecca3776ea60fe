/*
 * Keeps the size and options of a GPU texture and passes painting and reading to whichever
 * Pipeline exists at the time of the call.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/passes/Pipeline.h"

#include <algorithm>

namespace Quarro {

RenderTarget::RenderTarget(int width, int height, Options options) : m_Options(options)
{
    Width = std::clamp(width, 1, MaxSize);
    // A cube ignores the height: 512 by 100 becomes 512 by 512.
    Height = options.IsCube ? Width : std::clamp(height, 1, MaxSize);
    Wrap = TextureWrap::Clamp;
}

void RenderTarget::Paint(const Canvas& canvas)
{
    if (Pipeline* pipeline = Pipeline::Find())
        pipeline->Paint(canvas, *this);
}

Texture RenderTarget::ReadPixels() const
{
    Texture picture(Width, Height);
    if (Pipeline* pipeline = Pipeline::Find())
        pipeline->ReadPixels(*this, picture);
    return picture;
}

} // namespace Quarro
