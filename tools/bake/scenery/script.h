#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brinvale::bake {

/// One line of a scenery script: a word and its settings, as in `pine at=4,60 colours=#2f6b3f`.
/// A getter without a fallback throws when its setting is absent; all throw on a malformed one.
class Statement {
public:
    Statement(std::string origin, const std::string& line);

    const std::string& Word() const { return word; }
    bool Has(const std::string& key) const { return settings.contains(key); }
    const std::string& Text(const std::string& key) const;
    std::vector<float> Numbers(const std::string& key) const;
    float Number(const std::string& key) const;
    float Number(const std::string& key, float fallback) const;
    /// A single number stands for both halves.
    glm::vec2 Pair(const std::string& key) const;
    glm::vec2 Pair(const std::string& key, glm::vec2 fallback) const;
    std::vector<glm::vec3> Colours(const std::string& key) const;
    glm::vec3 Colour(const std::string& key) const { return Colours(key).front(); }
    glm::vec3 Colour(const std::string& key, glm::vec3 fallback) const;

    /// Depends on this line alone, so that editing one line leaves the others' scatter as it was.
    unsigned Seed() const;
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    std::string origin;
    std::string word;
    std::map<std::string, std::string> settings;
};

/// The description of one scene. Lines that begin with `#` are comments.
class Script {
public:
    Script(std::string name, const std::string& text);

    const std::vector<Statement>& Statements() const { return statements; }
    std::vector<Statement> All(std::string_view word) const;
    /// Throws unless exactly one statement has this word.
    const Statement& Only(std::string_view word) const;

private:
    std::string name;
    std::vector<Statement> statements;
};

}  // namespace brinvale::bake
