#pragma once

#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace brinvale {

/// A linked pair of shaders. Setting a uniform that it does not use does nothing.
class ShaderProgram {
public:
    /// The sources come without their version and precision lines. Throws with the compiler's log.
    ShaderProgram(std::string_view vertex, std::string_view fragment);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;

    // These act on the program in use.
    void Set(std::string_view name, int value) const;
    void Set(std::string_view name, float value) const;
    void Set(std::string_view name, glm::vec2 value) const;
    void Set(std::string_view name, glm::vec3 value) const;
    void Set(std::string_view name, glm::vec4 value) const;
    void Set(std::string_view name, const glm::mat3& value) const;
    void Set(std::string_view name, const glm::mat4& value) const;
    void Set(std::string_view name, std::span<const glm::vec4> values) const;

private:
    struct Uniform {
        GLint location;
        GLenum type;
    };

    /// -1, which GL ignores, unless the program has a uniform of this name and type.
    GLint Location(std::string_view name, GLenum type) const;

    GLuint id = 0;
    std::map<std::string, Uniform, std::less<>> uniforms;
};

}  // namespace brinvale
