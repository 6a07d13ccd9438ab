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

    // False with the compiler's words in `error`, the program as it was.
    bool build(const char* vertex_source, const char* fragment_source, std::string& error);
    void use() const { glUseProgram(id_); }
    GLuint id() const { return id_; }

    // -1 (ignored by the setters) while the program is not built.
    GLint location(const char* name);
    // Deletes the program; build() may make it again.
    void release();
    // A uniform the program lacks, or an unbuilt program, is passed over.
    void set(const char* name, float v) {
        if (const GLint l = location(name); l >= 0) glUniform1f(l, v);
    }
    void set(const char* name, const Vec2& v) {
        if (const GLint l = location(name); l >= 0) glUniform2f(l, v.x, v.y);
    }
    void set(const char* name, int v) {
        if (const GLint l = location(name); l >= 0) glUniform1i(l, v);
    }
    void set(const char* name, const Vec3& v) {
        if (const GLint l = location(name); l >= 0) glUniform3f(l, v.x, v.y, v.z);
    }
    void set(const char* name, const Vec4& v) {
        if (const GLint l = location(name); l >= 0) glUniform4f(l, v.x, v.y, v.z, v.w);
    }
    void set(const char* name, const Vec4* v, int count) {
        if (const GLint l = location(name); l >= 0) glUniform4fv(l, count, &v->x);
    }
    void set(const char* name, const Vec3* v, int count) {
        if (const GLint l = location(name); l >= 0) glUniform3fv(l, count, &v->x);
    }
    void set(const char* name, const Mat4& m) {
        if (const GLint l = location(name); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, &m[0][0]);
    }

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine::gfx
