/*
 * Reads recipe files into a map of named recipes and turns their settings into numbers and colours
 * on request. A line that starts without a space opens a recipe, and the indented lines after it
 * add features to that one. Settings stay text until a painter or sculptor asks for them, so a
 * malformed value comes to light only then.
 */
#include "bake/fish/recipe.h"

#include <stdexcept>

#include "bake/common/files.h"
#include "bake/common/table.h"

namespace brinvale::bake {
namespace {

template <class Value>
const Value& Require(const std::map<std::string, Value>& map, const std::string& key,
                     const std::string& owner) {
    const auto entry = map.find(key);
    if (entry == map.end()) throw std::runtime_error(owner + " has no " + key);
    return entry->second;
}

void AddFeature(const std::vector<std::string>& words, Recipe& recipe) {
    const bool isAddition = words[0].starts_with('+');
    // A part that is already there, such as one taken over through "like", is reused, so a line
    // replaces just the settings it names. Additions pile up instead, even when their kind
    // repeats.
    Feature& feature = isAddition ? recipe.additions.emplace_back() : recipe.parts[words[0]];
    feature.kind = words[0].substr(isAddition ? 1 : 0);
    for (size_t i = 1; i < words.size(); ++i) {
        const std::vector<std::string> sides = Split(words[i], '=');
        if (sides.size() != 2) throw std::runtime_error("expected name=value, not " + words[i]);
        feature.settings[sides[0]] = sides[1];
    }
}

}  // namespace

std::vector<std::string> Feature::Words(const std::string& name) const {
    return Split(Require(settings, name, kind), ',');
}

std::vector<float> Feature::Numbers(const std::string& name) const {
    std::vector<float> numbers;
    for (const std::string& word : Words(name)) numbers.push_back(ParseNumber(word));
    return numbers;
}

std::vector<Color> Feature::Colors(const std::string& name) const {
    std::vector<Color> colors;
    for (const std::string& word : Words(name)) colors.push_back(ParseColor(word));
    return colors;
}

float Feature::Number(const std::string& name) const {
    return Numbers(name).front();
}

float Feature::Number(const std::string& name, float fallback) const {
    return Has(name) ? Number(name) : fallback;
}

// "5" gives (5, 5) and "2,8" gives (2, 8).
glm::vec2 Feature::Pair(const std::string& name) const {
    const std::vector<float> numbers = Numbers(name);
    return {numbers.front(), numbers.back()};
}

glm::vec2 Feature::Pair(const std::string& name, glm::vec2 fallback) const {
    return Has(name) ? Pair(name) : fallback;
}

Color Feature::Tint(const std::string& name) const {
    return Has(name) ? Colors(name).front() : Color(0);
}

const Feature& Recipe::Part(const std::string& kind) const {
    return Require(parts, kind, "the recipe");
}

void ReadRecipes(const std::string& path, Recipes& recipes) {
    Recipe* recipe = nullptr;
    for (const std::string& line : Split(ReadFile(path), '\n')) {
        std::vector<std::string> words = Split(line, ' ');
        // Indentation and runs of spaces leave empty words behind. The indent itself is tested on
        // `line` further down.
        std::erase(words, "");
        if (words.empty() || words[0].starts_with('#')) continue;
        if (line.starts_with(' ') && recipe) {
            AddFeature(words, *recipe);
        } else if (words.size() == 3 && words[1] == "like") {
            // The right side is evaluated first, so an unknown parent throws before an entry is
            // made. The parent is copied, and lines that follow change the copy alone. `recipe`
            // stays valid as more are read, because a std::map doesn't move its elements.
            recipe = &(recipes[words[0]] = Require(recipes, words[2], path));
        } else if (words.size() == 1) {
            recipe = &recipes[words[0]];
        } else {
            throw std::runtime_error(path + ": cannot read \"" + line + "\"");
        }
    }
}

}  // namespace brinvale::bake
