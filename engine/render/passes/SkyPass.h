#pragma once

namespace Quarro {

struct View;

namespace Gl {
class Device;
}

/// Fills what solid things have left uncovered.
void DrawSky(Gl::Device& device, const View& view);

} // namespace Quarro
