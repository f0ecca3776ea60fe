#pragma once

namespace Quarro {

struct View;

namespace Gl {
class Device;
struct ColorBuffer;
} // namespace Gl

/// Draws the sky without sun, moon and stars into a small picture, the colour of the fog. Looking it up is far cheaper
/// than working it out for every pixel of every surface.
void DrawAir(Gl::Device& device, const View& view, const Gl::ColorBuffer& picture);

/// Fills what solid things have left uncovered.
void DrawSky(Gl::Device& device, const View& view);

} // namespace Quarro
