/*
 * Turns shader sources, vertices and pixels into objects of the current GLES context, and draws
 * from them. The work goes through GL's shared bindings, so most calls leave an array, texture or
 * canvas bound, and what comes next depends on it. `DrawTriangles`, for one, reads whichever
 * `Geometry` was bound last. `Canvas` wraps a `Texture` in a framebuffer, and `ScreenCopy` blits
 * the screen into a `Canvas`.
 */
#include "engine/render/internal/gl.h"

#include <GLES2/gl2ext.h>

#include <stdexcept>
#include <string>

namespace nightlark::gl {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view source) {
    // The version has to stand on the first line of a shader, so it goes before whatever the
    // caller wrote.
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        throw std::runtime_error(std::string("A shader does not compile: ") + log);
    }
    glAttachShader(program, shader);
    // GL keeps an attached shader until its program goes, so this only gives up our own hold on
    // it.
    glDeleteShader(shader);
}

GLenum ScreenFormat() {
    GLint format = 0;
    // This asks about the framebuffer that is bound for reading, so the answer is the screen's
    // only while the screen is bound there.
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const bool hasBgra = extensions.find("GL_EXT_texture_format_BGRA8888") != extensions.npos;
    // Both must hold: the screen reads as BGRA, and textures may be BGRA too. Anything else falls
    // back to RGBA.
    return format == GL_BGRA_EXT && hasBgra ? GL_BGRA_EXT : GL_RGBA;
}

/// How a texture's pixels are given.
struct Layout {
    GLenum channels;
    GLenum type;
};

// Integer formats need their own pair of channels and type. An unsized format, such as `GL_RGBA`,
// names its channels itself and has a byte for each.
Layout LayoutOf(GLenum format) {
    switch (format) {
        case GL_R32UI:
            return {GL_RED_INTEGER, GL_UNSIGNED_INT};
        case GL_RGBA16UI:
            return {GL_RGBA_INTEGER, GL_UNSIGNED_SHORT};
        default:
            return {format, GL_UNSIGNED_BYTE};
    }
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : _name(glCreateProgram()) {
    Attach(_name, GL_VERTEX_SHADER, vertexSource);
    Attach(_name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_name);
    GLint isLinked = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char log[1024] = {};
        glGetProgramInfoLog(_name, sizeof(log), nullptr, log);
        throw std::runtime_error(std::string("A shader does not link: ") + log);
    }
}

void Set(GLint uniform, float value) {
    glUniform1f(uniform, value);
}

void Set(GLint uniform, Vec2 value) {
    glUniform2fv(uniform, 1, &value.x);
}

void Set(GLint uniform, Vec3 value) {
    glUniform3fv(uniform, 1, &value.x);
}

void Set(GLint uniform, Vec4 value) {
    glUniform4fv(uniform, 1, &value.x);
}

void Set(GLint uniform, const Mat4& value) {
    // glm keeps a matrix column after column, as GL reads it, so nothing is transposed.
    glUniformMatrix4fv(uniform, 1, GL_FALSE, &value[0].x);
}

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &_array);
    glGenBuffers(2, _buffers);
    // The vertex array records the element buffer and the attribute pointers, so it must be bound
    // before they are set.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Types other than floats are normalized: an unsigned byte of 255 arrives in the shader as
        // 1.
        glVertexAttribPointer(location++, attribute.components, attribute.type,
                              attribute.type != GL_FLOAT, static_cast<GLsizei>(vertexSize),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

Geometry::~Geometry() {
    glDeleteVertexArrays(1, &_array);
    glDeleteBuffers(2, _buffers);
}

void Geometry::Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices,
                    GLenum usage) const {
    Bind();
    // Binding the array brings back its element buffer but not this binding, which is no part of a
    // vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(),
                 usage);
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices) const {
    // Without this, the indices would land in the element buffer of whichever array was bound
    // last.
    Bind();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(),
                 GL_STREAM_DRAW);
}

void Scissor(const std::optional<Rect>& window, Vec2 screenSize) {
    if (!window) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Rounded outwards, so that pixels the window only partly covers are kept. On a screen 100
    // wide, a window from 0.123 to 0.456 becomes the pixels from 12 up to 46, a width of 34.
    const glm::ivec2 from = glm::floor(window->min * screenSize);
    const glm::ivec2 to = glm::ceil(window->Max() * screenSize);
    glEnable(GL_SCISSOR_TEST);
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
}

void DrawTriangles(std::size_t firstIndex, std::size_t indexCount) {
    // GL takes the start in bytes: index 6 lies at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

Texture::Texture(glm::ivec2 size, const void* pixels, GLenum format) {
    glGenTextures(1, &_name);
    Bind();
    const Layout layout = LayoutOf(format);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.x, size.y, 0, layout.channels,
                 layout.type, pixels);
    // Whole numbers cannot be filtered.
    const GLint filter = layout.type == GL_UNSIGNED_BYTE ? GL_LINEAR : GL_NEAREST;
    // GL's default filter for shrinking reads mipmaps. None are made here, so without this the
    // texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Canvas::Canvas(glm::ivec2 size, GLenum format) : _size(size), _texture(size, nullptr, format) {
    glGenFramebuffers(1, &_frame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _frame);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           _texture.Name(), 0);
    // Only the target for drawing was changed, so the framebuffer bound for reading is still the
    // caller's.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
}

void Canvas::BindForDrawing() const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _frame);
    // The viewport is not part of a framebuffer. It keeps this size after the screen is bound
    // again, until someone sets it.
    glViewport(0, 0, _size.x, _size.y);
}

// In the screen's own format and row order, which is upside down, a software renderer copies plain
// memory. Otherwise it runs a shader over every pixel.
ScreenCopy::ScreenCopy(glm::ivec2 size) : _canvas(size, ScreenFormat()) {
    // The texture was made with the smooth filter that byte formats get, which is replaced here.
    _canvas.Picture().Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void ScreenCopy::Take() const {
    const glm::ivec2 size = Size();
    _canvas.BindForDrawing();
    // The target's y runs from the top down to 0, which turns the rows over: the screen's row 0
    // lands in row `size.y - 1`. It reads from the framebuffer bound for reading, and a scissor
    // test left on would clip the copy.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, size.y, size.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
}

}  // namespace nightlark::gl
