#pragma once

#include "engine/base/Math.h"
#include "engine/render/gl/GlObject.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace Quarro::Gl {

/// What is compiled into a shader: each bit is a `#define` of the same name in capitals.
using Features = std::uint32_t;

namespace Feature {
enum : Features {
    Skinned = 1 << 0,
    MainTexture = 1 << 1,
    Cutout = 1 << 2,
    Blended = 1 << 3,
    Emission = 1 << 4,
    EmissionMap = 1 << 5,
    Reflections = 1 << 6,
    Shadows = 1 << 7,
    Cascades = 1 << 8,
    SoftShadows = 1 << 9,
    Lamps = 1 << 10,
    Fogged = 1 << 11,
    Daylit = 1 << 12,
    SoftDisc = 1 << 13,
    Cloud = 1 << 14,
    SunTexture = 1 << 15,
    MoonTexture = 1 << 16,
    StarsTexture = 1 << 17,
    CubemapRendering = 1 << 18,
    PostProcessing = 1 << 19,
    VertexLit = 1 << 20,
    NightSky = 1 << 21,
    MainTextureTile = 1 << 22,
};
} // namespace Feature

/// A vertex and a fragment shader from the folder "shaders", linked.
class Program {
public:
    /// Throws with the driver's words when they do not compile.
    Program(std::string_view vertexFile, std::string_view fragmentFile, Features features);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;

    /// These need the program in use, and ignore a name that it lacks.
    void Set(const char* name, float value) const;
    void Set(const char* name, const Vec2& value) const;
    void Set(const char* name, const Vec4& value) const;
    void Set(const char* name, std::span<const Vec4> values) const;
    void Set(const char* name, const Mat3& value) const;
    void Set(const char* name, const Mat4& value) const;

private:
    void BindSamplersAndBlocks() const;

    GLuint m_Name;
};

} // namespace Quarro::Gl
