#pragma once

#include "engine/render/gl/GlObject.h"

#include <map>
#include <tuple>

namespace Quarro {
class Texture;
}

namespace Quarro::Gl {

/// The scene's textures follow the graphics settings; the interface and the sky are always sharp.
enum class Sampling { Scene, Full };

/// The ways of filtering textures, kept apart from them so that a change of settings uploads nothing.
class Samplers {
public:
    Samplers();

    GLuint For(const Texture& texture, Sampling sampling);

private:
    /// Repeats, is smooth, skipped levels, is anisotropic.
    using Key = std::tuple<bool, bool, int, bool>;

    std::map<Key, Sampler> m_Samplers;
    bool m_HasAnisotropy;
};

} // namespace Quarro::Gl
