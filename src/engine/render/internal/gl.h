// Owners of GL objects. They are made and dropped with the context current.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "engine/base/math.h"

namespace nightlark::gl {

class Resource {
public:
    Resource() = default;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;
};

class Program : Resource {
public:
    /// The sources come without their version and precision lines.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program() { glDeleteProgram(_name); }

    void Use() const { glUseProgram(_name); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

private:
    GLuint _name;
};

void Set(GLint uniform, float value);
void Set(GLint uniform, Vec2 value);
void Set(GLint uniform, Vec3 value);
void Set(GLint uniform, Vec4 value);
void Set(GLint uniform, const Mat4& value);

/// Whole-number types are read as fractions.
struct Attribute {
    GLint components;
    GLenum type;
    std::size_t offset;
};

/// Indexed triangles.
class Geometry : Resource {
public:
    /// The attributes take the locations from 0 on.
    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);
    ~Geometry();

    void Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices,
              GLenum usage = GL_STATIC_DRAW) const;
    /// Keeps the vertices. For indices that are drawn with once.
    void SetIndices(std::span<const std::uint32_t> indices) const;
    void Bind() const { glBindVertexArray(_array); }

private:
    GLuint _array = 0;
    GLuint _buffers[2] = {};
};

/// Keeps drawing within a part of the screen, given in fractions of it. Without one, it may go
/// anywhere.
void Scissor(const std::optional<Rect>& window, Vec2 screenSize);

/// Draws from the geometry that is bound.
void DrawTriangles(std::size_t firstIndex, std::size_t indexCount);

/// Four bytes to a pixel, filtered smoothly, or with `GL_R32UI` a whole number of 32 bits and with
/// `GL_RGBA16UI` four of 16 bits to a pixel, read as they stand.
class Texture : Resource {
public:
    Texture(glm::ivec2 size, const void* pixels, GLenum format = GL_RGBA);
    ~Texture() { glDeleteTextures(1, &_name); }

    GLuint Name() const { return _name; }
    void Bind() const { glBindTexture(GL_TEXTURE_2D, _name); }

private:
    GLuint _name = 0;
};

/// A texture that can be drawn into.
class Canvas : Resource {
public:
    /// The screen is bound.
    explicit Canvas(glm::ivec2 size, GLenum format = GL_RGBA);
    ~Canvas() { glDeleteFramebuffers(1, &_frame); }

    glm::ivec2 Size() const { return _size; }
    const Texture& Picture() const { return _texture; }
    /// Sends what is drawn to the canvas, and makes the viewport cover it, until the screen is
    /// bound for drawing again.
    void BindForDrawing() const;

private:
    glm::ivec2 _size;
    Texture _texture;
    GLuint _frame = 0;
};

/// A copy of the screen, upside down, for a shader to read. Each sample takes the nearest pixel.
class ScreenCopy : Resource {
public:
    /// The screen is bound.
    explicit ScreenCopy(glm::ivec2 size);

    glm::ivec2 Size() const { return _canvas.Size(); }
    const Texture& Picture() const { return _canvas.Picture(); }
    void Take() const;

private:
    Canvas _canvas;
};

}  // namespace nightlark::gl
