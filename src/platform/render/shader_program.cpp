/*
 * Compiles and links two shader stages and looks up the active uniforms once, so that setting one
 * later costs a map search instead of a query to GL. Attach compiles a stage and returns its log,
 * the constructor links and throws if that fails, and each Set asks Location for a place that also
 * matches in type.
 */
#include "platform/render/shader_program.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace brinvale {
namespace {

/// Returns the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, std::string_view source) {
    const auto text = fmt::format("#version 300 es\nprecision highp float;\n{}", source);
    const char* lines = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &lines, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    // An attached shader is only marked here and goes when its program does, so its id need not be
    // kept.
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertex, std::string_view fragment)
    : id(glCreateProgram()) {
    const std::string vertexLog = Attach(id, GL_VERTEX_SHADER, vertex);
    const std::string fragmentLog = Attach(id, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(id);

    std::array<char, 1024> text{};
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    // A stage that did not compile makes the link fail too, so this one check covers both stages.
    if (!linked) {
        glGetProgramInfoLog(id, text.size(), nullptr, text.data());
        // The destructor does not run for a constructor that throws.
        glDeleteProgram(id);
        throw std::runtime_error(
            fmt::format("a shader does not build: {}{}{}", vertexLog, fragmentLog, text.data()));
    }

    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(id, index, text.size(), nullptr, &length, &type, text.data());
        const std::string_view name = text.data();
        // GL reports an array as `toLight[0]`; it is stored as `toLight`, while a plain name has
        // no bracket and stays whole. Samplers and bools are set with glUniform1i, so they are
        // filed as GL_INT.
        uniforms.emplace(name.substr(0, name.find('[')),
                         Uniform{glGetUniformLocation(id, text.data()),
                                 type == GL_SAMPLER_2D || type == GL_BOOL ? GL_INT : type});
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(id);
}

void ShaderProgram::Use() const {
    glUseProgram(id);
}

// The type has to match exactly: Set("opacity", 1) picks the int overload, finds a float uniform
// and changes nothing, where 1.0f works.
GLint ShaderProgram::Location(std::string_view name, GLenum type) const {
    const auto found = uniforms.find(name);
    return found != uniforms.end() && found->second.type == type ? found->second.location : -1;
}

void ShaderProgram::Set(std::string_view name, int value) const {
    glUniform1i(Location(name, GL_INT), value);
}

void ShaderProgram::Set(std::string_view name, float value) const {
    glUniform1f(Location(name, GL_FLOAT), value);
}

void ShaderProgram::Set(std::string_view name, glm::vec2 value) const {
    glUniform2fv(Location(name, GL_FLOAT_VEC2), 1, &value.x);
}

void ShaderProgram::Set(std::string_view name, glm::vec3 value) const {
    glUniform3fv(Location(name, GL_FLOAT_VEC3), 1, &value.x);
}

void ShaderProgram::Set(std::string_view name, glm::vec4 value) const {
    Set(name, std::span<const glm::vec4>(&value, 1));
}

void ShaderProgram::Set(std::string_view name, const glm::mat3& value) const {
    glUniformMatrix3fv(Location(name, GL_FLOAT_MAT3), 1, GL_FALSE, &value[0].x);
}

void ShaderProgram::Set(std::string_view name, const glm::mat4& value) const {
    glUniformMatrix4fv(Location(name, GL_FLOAT_MAT4), 1, GL_FALSE, &value[0].x);
}

// The count is in vectors, not floats, and GL ignores those beyond an array's end.
void ShaderProgram::Set(std::string_view name, std::span<const glm::vec4> values) const {
    glUniform4fv(Location(name, GL_FLOAT_VEC4), static_cast<GLsizei>(values.size()),
                 reinterpret_cast<const float*>(values.data()));
}

}  // namespace brinvale
