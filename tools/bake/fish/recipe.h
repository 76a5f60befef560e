#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/common/color.h"

namespace brinvale::bake {

/// One line of a recipe: `kind name=value name=value,value`. Asking for a setting that is absent
/// throws, unless a fallback is given.
struct Feature {
    bool Has(const std::string& name) const { return settings.contains(name); }
    std::vector<std::string> Words(const std::string& name) const;
    std::vector<float> Numbers(const std::string& name) const;
    std::vector<Color> Colors(const std::string& name) const;
    float Number(const std::string& name) const;
    float Number(const std::string& name, float fallback) const;
    /// A single number stands for both.
    glm::vec2 Pair(const std::string& name) const;
    glm::vec2 Pair(const std::string& name, glm::vec2 fallback) const;
    /// Fully transparent when absent.
    Color Tint(const std::string& name) const;

    std::string kind;
    std::map<std::string, std::string> settings;
};

/// How one species looks; content/fish/README.md describes the features.
struct Recipe {
    const Feature& Part(const std::string& kind) const;

    /// Features that a fish has once, by kind.
    std::map<std::string, Feature> parts;
    /// The lines that begin with +, in order: markings and barbels.
    std::vector<Feature> additions;
};

using Recipes = std::map<std::string, Recipe>;

/// Adds the recipes of a file. Each may start from one that was read before it.
void ReadRecipes(const std::string& path, Recipes& recipes);

}  // namespace brinvale::bake
