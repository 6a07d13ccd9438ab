#pragma once
// A linked OpenGL program from vertex and fragment source, with its uniforms
// looked up by name once.

#include <string>
#include <unordered_map>

#include <epoxy/gl.h>

#include "platform/core/math.h"

namespace engine::gfx {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // False with the compiler's words in `error`.
    bool build(const char* vertex_source, const char* fragment_source, std::string& error);
    void use() const { glUseProgram(id_); }
    GLuint id() const { return id_; }

    GLint location(const char* name);
    // Deletes the program; build() may make it again.
    void release();
    void set(const char* name, float v) { glUniform1f(location(name), v); }
    void set(const char* name, const Vec2& v) { glUniform2f(location(name), v.x, v.y); }
    void set(const char* name, int v) { glUniform1i(location(name), v); }
    void set(const char* name, const Vec3& v) { glUniform3f(location(name), v.x, v.y, v.z); }
    void set(const char* name, const Vec4& v) { glUniform4f(location(name), v.x, v.y, v.z, v.w); }
    void set(const char* name, const Mat4& m) { glUniformMatrix4fv(location(name), 1, GL_FALSE, &m[0][0]); }

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine::gfx
