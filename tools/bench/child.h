#pragma once

#include <string>
#include <vector>

namespace brinvale::bench {

/// What a copy of this program printed, and how long it took to print its first line.
struct ChildRun {
    double firstLineMilliseconds = 0;
    std::vector<std::string> lines;
};

/// The environment of a copy: this program's own, or the one it was started with, as the game
/// would be.
enum class Environment { Bench, AsStarted };

/// Starts this program again with these arguments and waits for it. Throws when it fails.
ChildRun RunSelf(const std::vector<std::string>& arguments,
                 Environment environment = Environment::Bench);
inline ChildRun RunSelf(const std::string& argument) {
    return RunSelf(std::vector{argument});
}

/// Call first thing in main: keeps the environment as it was started, for Environment::AsStarted.
void KeepStartingEnvironment();

/// The value of the `name value` line, or throws.
double ValueOf(const ChildRun& run, const std::string& name);

}  // namespace brinvale::bench
