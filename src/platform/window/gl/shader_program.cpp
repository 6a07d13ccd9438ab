/*
 * Compiles and links a vertex and a fragment shader into one GL program and remembers its uniform
 * locations by name. When a stage fails, the caller gets the driver's log and the program built
 * before stays in use. Building needs a current GL context.
 */
#include "platform/window/gl/shader_program.h"

#include <vector>

namespace engine::gfx {

namespace {

GLuint compile(GLenum type, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The extra zeroed character keeps the text terminated even when the driver reports a
        // length of 0.
        std::vector<char> log(static_cast<std::size_t>(length) + 1);
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        error = (type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + std::string(log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() { release(); }

void ShaderProgram::release() {
    if (id_) glDeleteProgram(id_);
    id_ = 0;
    // Locations hold for one linked program only, so they go with it.
    locations_.clear();
}

bool ShaderProgram::build(const char* vertex_source, const char* fragment_source, std::string& error) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex_source, error);
    if (!vs) return false;
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment_source, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked here; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length) + 1);
        glGetProgramInfoLog(program, length, nullptr, log.data());
        error = "link: " + std::string(log.data());
        glDeleteProgram(program);
        return false;
    }
    // A program built again replaces the one before only once it links.
    release();
    id_ = program;
    return true;
}

GLint ShaderProgram::location(const char* name) {
    if (!id_) return -1;
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    const GLint loc = glGetUniformLocation(id_, name);
    // A -1 is remembered too, so a uniform the compiler dropped is looked up once. GL ignores
    // values set at -1.
    locations_.emplace(name, loc);
    return loc;
}

}  // namespace engine::gfx
