/*
 * Turns a scene's text into statements, one for each line that is neither blank nor a comment, and
 * their settings into numbers, pairs and colours on request. Values stay text until a getter asks
 * for them, so a malformed number comes to light only when it is read. Problems within a statement
 * go through `Fail`, which puts the script's name and line number in front.
 */
#include "bake/scenery/script.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "bake/common/color.h"
#include "bake/common/table.h"

namespace brinvale::bake {
namespace {

template <typename Value, typename Parser>
std::vector<Value> ParseList(const Statement& statement, const std::string& key, Parser parse) {
    // Stays outside the `try`: `Text` reports an absent key through `Fail` already, and catching
    // that would put the origin in front twice.
    const std::vector<std::string> items = Split(statement.Text(key), ',');
    std::vector<Value> values;
    try {
        for (const std::string& item : items) values.push_back(parse(item));
    } catch (const std::exception& error) {
        statement.Fail(error.what());
    }
    return values;
}

}  // namespace

Statement::Statement(std::string origin, const std::string& line) : origin(std::move(origin)) {
    std::istringstream stream(line);
    stream >> word;
    for (std::string setting; stream >> setting;) {
        // Splits at the first `=`, so a value may hold more of them, but no spaces. A repeated key
        // keeps its last value.
        const size_t equals = setting.find('=');
        if (equals == std::string::npos || equals + 1 == setting.size()) {
            Fail("expected key=value, found " + setting);
        }
        settings[setting.substr(0, equals)] = setting.substr(equals + 1);
    }
}

const std::string& Statement::Text(const std::string& key) const {
    if (!Has(key)) Fail(word + " needs " + key);
    return settings.at(key);
}

std::vector<float> Statement::Numbers(const std::string& key) const {
    return ParseList<float>(*this, key, ParseNumber);
}

float Statement::Number(const std::string& key) const {
    return Numbers(key).front();
}

float Statement::Number(const std::string& key, float fallback) const {
    return Has(key) ? Number(key) : fallback;
}

glm::vec2 Statement::Pair(const std::string& key) const {
    // `4,60` gives (4, 60) and `5` gives (5, 5). Of three or more numbers, the middle ones are
    // ignored.
    const std::vector<float> numbers = Numbers(key);
    return {numbers.front(), numbers.back()};
}

glm::vec2 Statement::Pair(const std::string& key, glm::vec2 fallback) const {
    return Has(key) ? Pair(key) : fallback;
}

std::vector<glm::vec3> Statement::Colours(const std::string& key) const {
    return ParseList<glm::vec3>(*this, key, ParseColor);
}

glm::vec3 Statement::Colour(const std::string& key, glm::vec3 fallback) const {
    return Has(key) ? Colour(key) : fallback;
}

unsigned Statement::Seed() const {
    unsigned seed = static_cast<unsigned>(Number("seed", 0));
    // Unsigned, so overflow simply wraps. Lines with the same word, `at` and `seed` scatter alike;
    // changing another setting, such as a colour, keeps the scatter.
    for (char letter : word + (Has("at") ? Text("at") : "")) seed = seed * 131 + letter;
    return seed;
}

void Statement::Fail(const std::string& problem) const {
    throw std::runtime_error(origin + ": " + problem);
}

Script::Script(std::string name, const std::string& text) : name(std::move(name)) {
    std::istringstream stream(text);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        // Counted before anything is skipped, so that errors name the line's true place in the
        // text.
        ++number;
        if (line.find_first_not_of(' ') == std::string::npos || line[0] == '#') continue;
        // `this->name`, because the parameter of the same name has been moved from.
        statements.emplace_back(this->name + ":" + std::to_string(number), line);
    }
}

std::vector<Statement> Script::All(std::string_view word) const {
    std::vector<Statement> found;
    std::ranges::copy_if(statements, std::back_inserter(found),
                         [&](const Statement& statement) { return statement.Word() == word; });
    return found;
}

const Statement& Script::Only(std::string_view word) const {
    if (std::ranges::count(statements, word, &Statement::Word) != 1) {
        throw std::runtime_error(name + ": expected exactly one " + std::string(word));
    }
    // Refers into this script, so it must not outlive it, whereas `All` hands out copies.
    return *std::ranges::find(statements, word, &Statement::Word);
}

}  // namespace brinvale::bake
