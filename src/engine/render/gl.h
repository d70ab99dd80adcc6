// Owners of GL objects, for code that draws. Make them only while drawing; each deletes its object
// with itself, unless the context has gone first. Include this from source files only.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/picture.h"

namespace marrowfen::gl {

// One GL name.
class Object {
public:
    enum class Kind { Buffer, Framebuffer, Program, Renderbuffer, Texture, VertexArray };

    explicit Object(Kind kind);
    Object(Object&& other) noexcept;
    Object& operator=(Object&& other) noexcept;
    ~Object();

    GLuint Id() const { return _id; }

private:
    Kind _kind;
    GLuint _id = 0;
};

class Program {
public:
    // The sources come without a version line or a default precision. Fails with the compiler's
    // log.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;
    // Set a uniform of the program in use.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec3 value) const;
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, Color value) const;
    void Set(const char* name, const Mat4& value) const;

private:
    Object _program{Object::Kind::Program};
};

// Vertices, and optionally 32-bit indices into them, drawn as triangles.
class Buffer {
public:
    // Attributes take the locations 0, 1, 2... Whole-number types reach the shader normalised.
    struct Attribute {
        int components;
        GLenum type;
        size_t offset;
    };

    Buffer(size_t vertexSize, std::initializer_list<Attribute> attributes);

    template <class Vertices>
    void SetVertices(const Vertices& vertices, GLenum usage = GL_STREAM_DRAW) {
        SetVertexBytes(std::as_bytes(std::span(vertices)), usage);
    }
    void SetIndices(std::span<const uint32_t> indices, GLenum usage = GL_STREAM_DRAW);
    // Counted in vertices, and in indices.
    void Draw(size_t first, size_t count) const;
    void DrawIndexed(size_t first, size_t count) const;

private:
    void SetVertexBytes(std::span<const std::byte> bytes, GLenum usage);

    Object _array{Object::Kind::VertexArray};
    Object _vertices{Object::Kind::Buffer};
    Object _indices{Object::Kind::Buffer};
};

// Filtered linearly and clamped at its edges. Making or writing one binds it to the active unit.
class Texture {
public:
    // GL_RGBA8, GL_R8 or a depth format; the contents are undefined until written.
    Texture(int width, int height, GLenum format = GL_RGBA8);
    // The picture's top row is at v = 0.
    explicit Texture(const Picture& picture);

    // Tightly packed bytes in the texture's own format.
    void Write(int x, int y, int width, int height, const void* pixels);
    void Bind(int unit = 0) const;
    GLuint Id() const { return _texture.Id(); }

private:
    Object _texture{Object::Kind::Texture};
    GLenum _format;
};

// Colour and depth to draw into, off the screen.
class Target {
public:
    // With 0 samples there is no multisampling.
    Target(int width, int height, int samples);

    bool Is(int width, int height, int samples) const;
    // Also sets the viewport.
    void Bind() const;
    // Resolves the colours into a framebuffer of the same size, and binds that.
    void CopyTo(GLuint framebuffer) const;
    // Only without multisampling.
    Picture Read() const;
    GLuint Id() const { return _framebuffer.Id(); }

private:
    Object _framebuffer{Object::Kind::Framebuffer};
    Object _color{Object::Kind::Renderbuffer};
    Object _depth{Object::Kind::Renderbuffer};
    int _width;
    int _height;
    int _samples;
};

}  // namespace marrowfen::gl
