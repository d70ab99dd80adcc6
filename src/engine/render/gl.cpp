/*
 * Wraps GL objects in owners that create a name when constructed and delete it when destroyed, and
 * builds shaders, vertex buffers, textures and render targets on them. GL works on whatever is
 * bound, so the methods bind their own object first and leave it bound. Setting a uniform is the
 * exception: it acts on the program in use. Everything here needs a current context, but
 * destruction copes without one. Shaders that do not build and targets that GL cannot complete end
 * in Fail.
 */
#include "engine/render/gl.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/base/failure.h"
#include "engine/render/gl_context.h"

namespace marrowfen::gl {
namespace {

// A longer message is cut, with the closing zero included in the length.
constexpr size_t kLogLength = 2048;

// GL takes offsets into a buffer as pointers.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void AttachShader(GLuint program, GLenum stage, std::string_view source) {
    // GLSL wants the version ahead of all else, so a source must not bring its own.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}", source);
    // Points into `text`, which has to live until glShaderSource has copied it.
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Filled with zeros, so it reads as an empty text if GL writes nothing.
    std::array<char, kLogLength> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // A shader that is attached is only marked here and goes with its program. Doing so before the
    // check means a failure leaves no shader behind.
    glDeleteShader(shader);
    if (!compiled) {
        Fail("a shader does not compile: {}", log.data());
    }
}

}  // namespace

Object::Object(Kind kind) : _kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &_id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_id); break;
        case Kind::Program: _id = glCreateProgram(); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_id); break;
        case Kind::Texture: glGenTextures(1, &_id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_id); break;
    }
}

// The source keeps 0, which its destructor passes over, so a name is deleted once.
Object::Object(Object&& other) noexcept : _kind(other._kind), _id(std::exchange(other._id, 0)) {}

// The old name passes to `other`, whose destructor deletes it later. Kind and name are swapped
// together, since the kind decides which delete call is right.
Object& Object::operator=(Object&& other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_id, other._id);
    return *this;
}

Object::~Object() {
    // GL cannot be called without a current context, so an object that outlives it lets its name
    // go without a call.
    if (_id == 0 || !GlContext::AnyIsCurrent()) {
        return;
    }
    switch (_kind) {
        case Kind::Buffer: glDeleteBuffers(1, &_id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_id); break;
        case Kind::Program: glDeleteProgram(_id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_id); break;
        case Kind::Texture: glDeleteTextures(1, &_id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_id); break;
    }
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
    AttachShader(_program.Id(), GL_VERTEX_SHADER, vertexSource);
    AttachShader(_program.Id(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_program.Id());
    GLint linked = 0;
    glGetProgramiv(_program.Id(), GL_LINK_STATUS, &linked);
    // When this fails, the program's name is still deleted, because the `_program` member is
    // already complete.
    if (!linked) {
        std::array<char, kLogLength> log{};
        glGetProgramInfoLog(_program.Id(), log.size(), nullptr, log.data());
        Fail("a shader does not link: {}", log.data());
    }
}

void Program::Use() const {
    glUseProgram(_program.Id());
}

// Call Use() first, since glUniform writes to the program in use. A name that the linked program
// lacks has location -1, which GL ignores without an error; this holds for the other overloads
// too.
void Program::Set(const char* name, int value) const {
    glUniform1i(glGetUniformLocation(_program.Id(), name), value);
}

void Program::Set(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(_program.Id(), name), value);
}

void Program::Set(const char* name, Vec2 value) const {
    glUniform2f(glGetUniformLocation(_program.Id(), name), value.x, value.y);
}

void Program::Set(const char* name, Vec3 value) const {
    glUniform3f(glGetUniformLocation(_program.Id(), name), value.x, value.y, value.z);
}

void Program::Set(const char* name, Vec4 value) const {
    glUniform4f(glGetUniformLocation(_program.Id(), name), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* name, Color value) const {
    Set(name, Vec4(value.r, value.g, value.b, value.a));
}

void Program::Set(const char* name, const Mat4& value) const {
    // No transposing: glm stores a matrix column by column, as GL expects, and &value[0][0] is the
    // first of 16 floats in a row.
    glUniformMatrix4fv(glGetUniformLocation(_program.Id(), name), 1, GL_FALSE, &value[0][0]);
}

Buffer::Buffer(size_t vertexSize, std::initializer_list<Attribute> attributes) {
    // Must come first: the vertex array records the index buffer and the attributes that are set
    // while it is bound.
    glBindVertexArray(_array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Id());
    // Locations follow the order of the list, so the shader's inputs must be numbered in that
    // order from 0.
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalised: an unsigned byte of 255 reaches the shader as
        // 1.0.
        glVertexAttribPointer(location++, attribute.components, attribute.type,
                              attribute.type != GL_FLOAT, static_cast<GLsizei>(vertexSize),
                              Offset(attribute.offset));
    }
}

void Buffer::SetVertexBytes(std::span<const std::byte> bytes, GLenum usage) {
    // The vertex array need not be bound here, as GL_ARRAY_BUFFER is not part of its state. The
    // attributes remember the buffer itself, so new contents need no new setup.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

void Buffer::SetIndices(std::span<const uint32_t> indices, GLenum usage) {
    // The index buffer's binding belongs to the vertex array. Without this line the data would go
    // into the index buffer of whichever array was bound last.
    glBindVertexArray(_array.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()),
                 indices.data(), usage);
}

void Buffer::Draw(size_t first, size_t count) const {
    glBindVertexArray(_array.Id());
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

void Buffer::DrawIndexed(size_t first, size_t count) const {
    glBindVertexArray(_array.Id());
    // `first` counts indices, while GL wants bytes: 6 becomes an offset of 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   Offset(first * sizeof(uint32_t)));
}

Texture::Texture(int width, int height, GLenum format) : _format(format) {
    glBindTexture(GL_TEXTURE_2D, Id());
    // The storage is fixed in size and format from here on; only the pixels can change. It has one
    // level, so the filters below use no mipmaps.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Keeps filtering at an edge from blending in pixels of the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Texture(const Picture& picture) : Texture(picture.width, picture.height) {
    // Rows go up in the order they lie in memory, so the picture's first row lands at y = 0.
    Write(0, 0, picture.width, picture.height, picture.pixels.data());
}

void Texture::Write(int x, int y, int width, int height, const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, Id());
    // Rows follow each other without padding. With GL's default of 4, a one-byte format 5 pixels
    // wide would be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, _format == GL_R8 ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels);
}

// The unit stays active afterwards, so a later Write or a new texture replaces what is bound to
// it.
void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, Id());
}

Target::Target(int width, int height, int samples)
    : _width(width), _height(height), _samples(samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, Id());
    const auto attach = [&](const Object& storage, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, storage.Id());
        // Colour and depth must have the same number of samples, or the framebuffer is not
        // complete. A count of 0 means no multisampling.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Id());
    };
    attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Fail("cannot draw a picture of {} by {} pixels", width, height);
    }
}

bool Target::Is(int width, int height, int samples) const {
    return _width == width && _height == height && _samples == samples;
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Id());
    // GL keeps the viewport when the framebuffer changes, so it is set along with it.
    glViewport(0, 0, _width, _height);
}

void Target::CopyTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Copies colour alone, and blends the samples of a multisampled target into one pixel. GL ES
    // then demands equal rectangles on both sides, so the picture is neither scaled nor moved.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

// GL refuses to read pixels from a multisampled framebuffer, so this is for a target with 0
// samples; another is first copied to such a one.
Picture Target::Read() const {
    // Four bytes a pixel, which also meets GL's default row alignment of 4, so rows come without
    // padding.
    const ptrdiff_t rowBytes = static_cast<ptrdiff_t>(_width) * 4;
    Picture picture{_width, _height, std::vector<uint8_t>(static_cast<size_t>(rowBytes * _height))};
    glBindFramebuffer(GL_FRAMEBUFFER, Id());
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL gives the bottom row first.
    for (int row = 0; row < _height / 2; ++row) {
        // Swaps rows from both ends inward: of 5 rows, 0 trades with 4 and 1 with 3, while the
        // middle one stays.
        const auto upper = picture.pixels.begin() + row * rowBytes;
        std::swap_ranges(upper, upper + rowBytes, picture.pixels.end() - (row + 1) * rowBytes);
    }
    return picture;
}

}  // namespace marrowfen::gl
