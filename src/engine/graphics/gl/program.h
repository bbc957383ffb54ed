#pragma once

#include <GLES3/gl3.h>

// A linked pair of shaders. Throws with the compiler's words when they are refused.
class Program {
public:
    Program(const char* vertexSource, const char* fragmentSource);
    ~Program() { glDeleteProgram(_id); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

private:
    GLuint _id;
};
