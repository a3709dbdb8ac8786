/*
 * Draws a DrawList with OpenGL ES 3. The constructor builds two programs, the vertex layout and
 * the mask texture; Paint then uploads the changed mask rows and the vertices and draws batch
 * after batch. There is no depth test, so a later batch covers an earlier one. Apply sets clip,
 * blending, program and texture for each batch. A picture becomes a texture when a batch first
 * uses it and stays one until the painter is destroyed.
 */
#include "engine/render/painter/painter.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace nightlark {
namespace {

// Maps pixels to clip space: on a screen 1280 wide, x = 320 gives 320 / 1280 * 2 - 1 = -0.5.
constexpr const char* VertexShader = R"(#version 300 es
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texelIn;
layout(location = 2) in vec4 colorIn;
out vec2 texel;
out vec4 color;
void main() {
    texel = texelIn;
    color = colorIn;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* FlatShader = R"(#version 300 es
precision highp float;
in vec4 color;
out vec4 result;
void main() { result = color; })";

// Texel and vertex colour are both premultiplied, so their plain product is premultiplied too.
constexpr const char* TexturedShader = R"(#version 300 es
precision highp float;
uniform sampler2D sheet;
in vec2 texel;
in vec4 color;
out vec4 result;
void main() { result = texture(sheet, texel) * color; })";

// A stage that does not compile also makes the link fail, so the one check after linking covers
// both.
GLuint LinkProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, VertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // This only marks the shader for deletion; GL keeps it for as long as it is attached to
        // the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("the interface's shader does not link: ") +
                                 log.data());
    }
    return program;
}

// Leaves the new texture bound, which the callers rely on for the storage calls that follow.
GLuint NewTexture(GLint minifyFilter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Types other than float are normalized, so a colour byte of 255 reaches the shader as 1.0. The
// vertex array and the buffer must be bound first, as GL records the buffer with the attribute.
void DeclareAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

Painter::Painter()
    : _flatProgram(LinkProgram(FlatShader)), _texturedProgram(LinkProgram(TexturedShader)) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    DeclareAttribute(0, 2, GL_FLOAT, offsetof(DrawList::Vertex, position));
    DeclareAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, texel));
    DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));
    glBindVertexArray(0);

    // Coverage in every channel reads as premultiplied white, so masks share the pictures' shader.
    _maskTexture = NewTexture(GL_LINEAR);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, MaskSheet::Side, MaskSheet::Side);
    for (const GLenum channel :
         {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

Painter::~Painter() {
    for (const auto& [picture, texture] : _pictures) {
        glDeleteTextures(1, &texture);
    }
    glDeleteTextures(1, &_maskTexture);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteProgram(_texturedProgram);
    glDeleteProgram(_flatProgram);
}

void Painter::Paint(const DrawList& list, MaskSheet& masks, Vec2 screenSize) {
    // The sampler uniform is not set, so it reads unit 0, its default.
    glActiveTexture(GL_TEXTURE0);
    UploadChanges(masks);
    // Uniforms belong to a program, so both need the size.
    for (const GLuint program : {_flatProgram, _texturedProgram}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "screenSize"), screenSize.x, screenSize.y);
    }
    glViewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    // For premultiplied colour: source + destination * (1 - source alpha). Apply only switches
    // blending on and off and counts on this function.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // A fresh store for each frame spares GL from waiting for draws that still read the old one.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(list.vertices) * GLsizeiptr{sizeof(DrawList::Vertex)},
                 list.vertices.data(), GL_STREAM_DRAW);

    // Batches take consecutive runs of vertices: with counts of 6 and 12, the second starts at 6
    // and a third at 18.
    GLint first = 0;
    for (const DrawList::Batch& batch : list.batches) {
        Apply(batch.paint);
        glDrawArrays(GL_TRIANGLES, first, batch.vertexCount);
        first += batch.vertexCount;
    }

    glBindVertexArray(0);
    // Left on, the scissor would cut a later glClear down to the last clip.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void Painter::UploadChanges(MaskSheet& masks) const {
    // An unchanged sheet has first = 2048 and end = 0. A change to rows 10 to 14 stands as 10 and
    // 15, which sends five full rows.
    if (masks.firstChangedRow >= masks.endChangedRow) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, _maskTexture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, masks.firstChangedRow, MaskSheet::Side,
                    masks.endChangedRow - masks.firstChangedRow, GL_RED, GL_UNSIGNED_BYTE,
                    &masks.coverage[std::size_t{MaskSheet::Side} * masks.firstChangedRow]);
    // Resetting the range ties a sheet to one painter: a second one would not be sent these rows.
    masks.firstChangedRow = MaskSheet::Side;
    masks.endChangedRow = 0;
}

// Textures are keyed by the picture's address and filled once, so later changes to its pixels are
// not shown. A new map entry holds 0, a name that GL gives to no texture.
unsigned Painter::TextureOf(const Bitmap& picture) {
    unsigned& texture = _pictures[&picture];
    if (texture == 0) {
        std::vector<std::uint8_t> premultiplied = picture.pixels;
        for (std::size_t index = 0; index < premultiplied.size(); ++index) {
            // index | 3 is the alpha byte of the same pixel: 7 for bytes 4 to 6. Colour 200 at
            // alpha 128 becomes 200 * 128 / 255 = 100.
            if (index % 4 != 3) {
                premultiplied[index] = premultiplied[index] * premultiplied[index | 3] / 255;
            }
        }
        texture = NewTexture(GL_LINEAR_MIPMAP_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, premultiplied.data());
        // Averaging premultiplied texels keeps the colour of clear pixels out of the smaller
        // levels.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return texture;
}

void Painter::Apply(const DrawList::Paint& paint) {
    using enum DrawList::Fill;
    // Rounds the edges, not the size, so that clips which share an edge neither overlap nor leave
    // a gap: 10.4 to 20.6 starts at 10 and is 11 wide.
    const glm::ivec2 min = glm::round(paint.clip.min);
    const glm::ivec2 size = glm::ivec2(glm::round(paint.clip.Max())) - min;
    glScissor(min.x, min.y, size.x, size.y);
    if (paint.fill == Opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
    }
    if (paint.fill == Opaque || paint.fill == Translucent) {
        glUseProgram(_flatProgram);
        return;
    }
    glUseProgram(_texturedProgram);
    if (paint.fill == Picture) {
        glBindTexture(GL_TEXTURE_2D, TextureOf(*paint.picture));
        return;
    }
    // The filter is a state of the one mask texture, so each mask batch sets it anew; the last one
    // may have needed the other.
    const GLint filter = paint.fill == AlignedMask ? GL_NEAREST : GL_LINEAR;
    glBindTexture(GL_TEXTURE_2D, _maskTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace nightlark
