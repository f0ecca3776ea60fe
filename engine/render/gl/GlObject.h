#pragma once

#include <GLES3/gl3.h>

#include <utility>

/// The thin layer over OpenGL ES 3. Everything in it lives on the main thread, while the context is current.
namespace Quarro::Gl {

/// Owns one name of the kind that `Make` and `Delete` handle.
template <void (*Make)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Make(1, &m_Name); }
    Object(Object&& other) noexcept : m_Name(std::exchange(other.m_Name, 0)) {}
    ~Object() { Delete(1, &m_Name); }

    Object& operator=(Object&& other) noexcept
    {
        std::swap(m_Name, other.m_Name);
        return *this;
    }

    operator GLuint() const { return m_Name; }

private:
    GLuint m_Name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Object<glGenSamplers, glDeleteSamplers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

} // namespace Quarro::Gl
