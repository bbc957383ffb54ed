/*
 * Compiles two shaders and links them into a program; a compile error is not checked by itself but
 * surfaces as a failed link, whose exception carries the logs of all three steps.
 */
#include "engine/graphics/gl/program.h"

#include <stdexcept>
#include <string>

namespace {

// GLSL wants the version line first, so it goes ahead of each source.
constexpr const char* Preamble = "#version 300 es\nprecision highp float;\n";

// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const char* const pieces[] = {Preamble, source};
    glShaderSource(shader, 2, pieces, nullptr);
    glCompileShader(shader);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion, and goes with the program.
    glDeleteShader(shader);
    return log;
}

}  // namespace

Program::Program(const char* vertexSource, const char* fragmentSource) : _id(glCreateProgram()) {
    const std::string remarks =
        Attach(_id, GL_VERTEX_SHADER, vertexSource) + Attach(_id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_id);
    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[1024] = "";
    glGetProgramInfoLog(_id, sizeof log, nullptr, log);
    // A constructor that throws gets no destructor call.
    glDeleteProgram(_id);
    throw std::runtime_error("The graphics driver refused a shader: " + remarks + log);
}
