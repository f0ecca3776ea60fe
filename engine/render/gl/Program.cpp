/*
 * Builds GLSL programs from sources compiled into the binary and passes uniform values to them.
 * The constructor puts each stage's text together from a generated preamble and the named file
 * with its includes pasted in, compiles both stages, links them, then ties samplers and uniform
 * blocks to fixed slots. A compile error is not acted on at once: its messages are kept and
 * reported if the link fails. The setters write to the current program, so `Use` comes before
 * them.
 */
#include "engine/render/gl/Program.h"

#include "engine/base/Text.h"
#include "engine/render/Waves.h"
#include "engine/render/gl/Calls.h"
#include "engine/render/gl/ShaderLimits.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace Quarro::Gl {

namespace {

struct ShaderFile {
    std::string_view Name;
    std::string_view Source;
};

constexpr ShaderFile ShaderFiles[] = {
#include "ShaderFiles.inc"
};

/// In the order of the bits.
constexpr std::array FeatureNames = {
    "SKINNED",
    "MAIN_TEXTURE",
    "CUTOUT",
    "BLENDED",
    "EMISSION",
    "EMISSION_MAP",
    "REFLECTIONS",
    "SHADOWS",
    "CASCADES",
    "SOFT_SHADOWS",
    "LAMPS",
    "FOGGED",
    "DAYLIT",
    "SOFT_DISC",
    "CLOUD",
    "SUN_TEXTURE",
    "MOON_TEXTURE",
    "STARS_TEXTURE",
    "CUBEMAP_RENDERING",
    "POST_PROCESSING",
    "VERTEX_LIT",
    "NIGHT_SKY",
    "MAIN_TEXTURE_TILE",
};

constexpr std::pair<const char*, Unit> SamplerUnits[] = {
    {"uMainTexture", Unit::Main},    {"uEmissionMap", Unit::Second},
    {"uBloom", Unit::Second},        {"uSunTexture", Unit::Main},
    {"uMoonTexture", Unit::Second},  {"uStarsTexture", Unit::Third},
    {"uSkyCube", Unit::SkyCube},     {"uAir", Unit::Air},
    {"uShadowMap", Unit::ShadowMap}, {"uLampCells", Unit::LampCells},
};

constexpr std::pair<const char*, Block> BlockBindings[] = {
    {"Frame", Block::Frame},
    {"Lamps", Block::Lamps},
    {"Skeleton", Block::Skeleton},
};

// Goes ahead of the file's own text, because `#version` must come first in a GLSL source. The
// limits come from the C++ constants, so the two sides cannot drift apart.
std::string Preamble(Features features)
{
    std::string text = fmt::format("#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                   "#define MAX_JOINTS {}\n#define MAX_LAMPS {}\n#define GRID_ROWS {}\n"
                                   "#define GRID_SLICES {}\n#define SWELL_COUNT {}\n",
                                   ShaderLimits::MaxJoints, ShaderLimits::MaxLamps, ShaderLimits::GridRows,
                                   ShaderLimits::GridSlices, Waves::Swells.size());
    for (std::size_t bit = 0; bit < FeatureNames.size(); ++bit) {
        // The shift binds tighter than the mask: features 5, binary 101, defines SKINNED and
        // CUTOUT, as bits 0 and 2 are set.
        if (features >> bit & 1u)
            text += fmt::format("#define {}\n", FeatureNames[bit]);
    }
    return text;
}

/// GLSL has no `#include` of its own.
std::string WithIncludes(std::string_view name)
{
    const auto* file = std::ranges::find(ShaderFiles, name, &ShaderFile::Name);
    if (file == std::end(ShaderFiles))
        throw std::logic_error(fmt::format("There is no shader file {}.", name));

    std::string text;
    // Pastes each included file in place by recursion, with the name taken from behind the first
    // quote. Nothing tracks what was pasted, so a file reached twice appears twice, and includes
    // must not form a circle.
    for (const std::string& line : Text::Split(file->Source, '\n'))
        text += line.starts_with("#include") ? WithIncludes(Text::Split(line, '"').at(1)) : line + '\n';
    return text;
}

/// Returns the compiler's messages.
std::string Attach(GLuint program, GLenum stage, std::string_view file, Features features)
{
    const std::string source = Preamble(features) + WithIncludes(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    // A null length array makes GL read up to the terminating zero, hence `c_str`. GL copies the
    // text during the call.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    std::array<char, 2048> messages{};
    glGetShaderInfoLog(shader, messages.size(), nullptr, messages.data());
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it while it is attached, and frees it once the program is
    // deleted.
    glDeleteShader(shader);
    return messages.data();
}

} // namespace

Program::Program(std::string_view vertexFile, std::string_view fragmentFile, Features features)
    : m_Name(glCreateProgram())
{
    std::string messages = Attach(m_Name, GL_VERTEX_SHADER, vertexFile, features);
    messages += Attach(m_Name, GL_FRAGMENT_SHADER, fragmentFile, features);
    glLinkProgram(m_Name);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_Name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 2048> linkMessages{};
        glGetProgramInfoLog(m_Name, linkMessages.size(), nullptr, linkMessages.data());
        // The destructor does not run when a constructor throws, so the name is released here,
        // after its log has been read.
        glDeleteProgram(m_Name);
        throw std::runtime_error(fmt::format("The graphics driver refused the shaders {} and {}: {}{}", vertexFile,
                                             fragmentFile, messages, linkMessages.data()));
    }
    BindSamplersAndBlocks();
}

Program::~Program()
{
    glDeleteProgram(m_Name);
}

void Program::Use() const
{
    glUseProgram(m_Name);
}

void Program::Set(const char* name, float value) const
{
    glUniform1f(glGetUniformLocation(m_Name, name), value);
}

void Program::Set(const char* name, const Vec2& value) const
{
    glUniform2f(glGetUniformLocation(m_Name, name), value.x, value.y);
}

void Program::Set(const char* name, const Vec4& value) const
{
    Set(name, std::span(&value, 1));
}

// Needs at least one value, since it reads `values[0]` to find the data.
void Program::Set(const char* name, std::span<const Vec4> values) const
{
    glUniform4fv(glGetUniformLocation(m_Name, name), static_cast<GLsizei>(values.size()), glm::value_ptr(values[0]));
}

void Program::Set(const char* name, const Mat3& value) const
{
    glUniformMatrix3fv(glGetUniformLocation(m_Name, name), 1, GL_FALSE, glm::value_ptr(value));
}

void Program::Set(const char* name, const Mat4& value) const
{
    glUniformMatrix4fv(glGetUniformLocation(m_Name, name), 1, GL_FALSE, glm::value_ptr(value));
}

void Program::BindSamplersAndBlocks() const
{
    // glUniform1i writes to the program in use, so this one is made current, and it stays so after
    // construction.
    Use();
    for (const auto& [name, unit] : SamplerUnits)
        glUniform1i(glGetUniformLocation(m_Name, name), static_cast<GLint>(unit));
    for (const auto& [name, block] : BlockBindings) {
        // GL ignores a uniform location of -1, but an invalid block index raises an error, so a
        // block that the variant lacks is skipped.
        if (const GLuint index = glGetUniformBlockIndex(m_Name, name); index != GL_INVALID_INDEX)
            glUniformBlockBinding(m_Name, index, static_cast<GLuint>(block));
    }
}

} // namespace Quarro::Gl
