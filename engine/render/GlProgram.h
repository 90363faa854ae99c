#pragma once
// One linked OpenGL shader program with its uniforms looked up by name (once each).
#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vec2.h"
#include "engine/core/math/Vec3.h"
#include "engine/render/Mat4.h"

namespace bw {

class GlProgram {
public:
    /// Null, with the compiler's or linker's message in `error`, when the sources do not build.
    static std::unique_ptr<GlProgram> Build(const char* name, const char* vertexSource,
                                            const char* fragmentSource, std::string& error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    /// -1 for a uniform the program does not have (setting it then does nothing).
    GLint Uniform(const char* name);
    void Set(const char* name, int value) { glUniform1i(Uniform(name), value); }
    void Set(const char* name, float value) { glUniform1f(Uniform(name), value); }
    void Set(const char* name, Vec2 v) { glUniform2f(Uniform(name), v.x, v.y); }
    void Set(const char* name, Vec3 v) { glUniform3f(Uniform(name), v.x, v.y, v.z); }
    void Set(const char* name, Color c) { glUniform4f(Uniform(name), c.r, c.g, c.b, c.a); }
    void Set(const char* name, Vec4 v) { glUniform4f(Uniform(name), v.x, v.y, v.z, v.w); }
    void Set(const char* name, const Mat4* values, int count) {
        glUniformMatrix4fv(Uniform(name), count, GL_FALSE, values[0].Data());
    }
    void Set(const char* name, const Mat4& m) { glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, m.Data()); }

private:
    explicit GlProgram(GLuint program) : program_(program) {}
    GLuint program_;
    std::map<std::string, GLint, std::less<>> uniforms_;
};

}  // namespace bw
