#pragma once

#include "engine/render/gl/Program.h"

#include <map>
#include <utility>

namespace Quarro::Gl {

enum class Shader : std::uint8_t { Lit, Unlit, Water, Shadow, Sky, Glow, Blur, Finish, Canvas, Overlay };

/// Compiles each variant of a shader the first time that it is needed.
class ProgramCache {
public:
    const Program& Use(Shader shader, Features features = 0);

private:
    std::map<std::pair<Shader, Features>, Program> m_Programs;
};

} // namespace Quarro::Gl
