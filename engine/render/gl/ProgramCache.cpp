/*
 * Looks up the two source files of a shader in a table, keeps one compiled program for each pair
 * of shader and features, and makes it current.
 */
#include "engine/render/gl/ProgramCache.h"

namespace Quarro::Gl {

namespace {

/// In the order of `Shader`.
constexpr std::pair<std::string_view, std::string_view> ShaderStages[] = {
    {"Surface.vert", "Lit.frag"},     {"Surface.vert", "Unlit.frag"}, {"Water.vert", "Water.frag"},
    {"Shadow.vert", "Shadow.frag"},   {"Sky.vert", "Sky.frag"},       {"Screen.vert", "Glow.frag"},
    {"Screen.vert", "Blur.frag"},     {"Screen.vert", "Finish.frag"}, {"Canvas.vert", "Canvas.frag"},
    {"Overlay.vert", "Overlay.frag"},
};

} // namespace

const Program& ProgramCache::Use(Shader shader, Features features)
{
    const auto& [vertex, fragment] = ShaderStages[static_cast<std::size_t>(shader)];
    // The program is constructed only for a new key. Map nodes never move, so references handed
    // out earlier stay valid as the cache grows.
    const Program& program = m_Programs.try_emplace({shader, features}, vertex, fragment, features).first->second;
    program.Use();
    return program;
}

} // namespace Quarro::Gl
