#include "engine/render/internal/gl.h"

#include <stdexcept>
#include <string>

namespace nightlark::gl {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view source) {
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
    glDeleteShader(shader);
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
    glUniformMatrix4fv(uniform, 1, GL_FALSE, &value[0].x);
}

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &_array);
    glGenBuffers(2, _buffers);
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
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
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(),
                 usage);
}

void DrawTriangles(std::size_t firstIndex, std::size_t indexCount) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

Texture::Texture(glm::ivec2 size, const void* pixels) {
    glGenTextures(1, &_name);
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

MultisampledTarget::MultisampledTarget(glm::ivec2 size, GLenum format) : _size(size) {
    glGenFramebuffers(1, &_frame);
    glGenRenderbuffers(2, _buffers);
    Bind();
    const auto attach = [&](GLuint buffer, GLenum attachment, GLenum storage) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, storage, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(_buffers[0], GL_COLOR_ATTACHMENT0, format);
    attach(_buffers[1], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
}

MultisampledTarget::~MultisampledTarget() {
    glDeleteFramebuffers(1, &_frame);
    glDeleteRenderbuffers(2, _buffers);
}

void MultisampledTarget::ResolveTo(GLuint screen) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
}

}  // namespace nightlark::gl
