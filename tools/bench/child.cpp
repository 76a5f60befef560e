/*
 * Starts this executable again as a child process and collects the lines it prints. RunSelf
 * prepares the arguments and environment, forks, reads the child's output through a pipe to its
 * end and only then asks for its exit status; ValueOf picks figures out of the lines.
 * KeepStartingEnvironment has to run before a copy is started with AsStarted, which otherwise gets
 * an empty environment.
 */
#include "child.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

extern char** environ;

namespace brinvale::bench {
namespace {

std::vector<std::string>& StartingEnvironment() {
    static std::vector<std::string> variables;
    return variables;
}

/// Pointers for exec, made before the fork: a copy may only exec after it.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    // These point into the strings themselves, so `texts` must outlive them and stay unchanged.
    // The null at the end is how exec finds the end of the list.
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> CurrentEnvironment() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    return variables;
}

}  // namespace

void KeepStartingEnvironment() {
    StartingEnvironment() = CurrentEnvironment();
}

ChildRun RunSelf(const std::vector<std::string>& arguments, Environment environment) {
    std::vector<std::string> argumentTexts{"brinvale-bench"};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> variables =
        environment == Environment::AsStarted ? StartingEnvironment() : CurrentEnvironment();
    const std::vector<char*> argv = Pointers(argumentTexts);
    const std::vector<char*> envp = Pointers(variables);
    const std::string name = fmt::format("{}", fmt::join(arguments, " "));

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
    std::fflush(stdout);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a copy of the benchmark");
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execve("/proc/self/exe", argv.data(), envp.data());
        // Reached only when exec fails. _exit skips the exit handlers and stream buffers inherited
        // from the parent, and the status makes the check below throw.
        _exit(127);
    }
    // The parent's own writing end has to go, or the pipe would never report its end and the loop
    // below would wait for ever.
    close(pipeEnds[1]);

    ChildRun run;
    FILE* output = fdopen(pipeEnds[0], "r");
    char* line = nullptr;
    size_t capacity = 0;
    for (ssize_t length; (length = getline(&line, &capacity, output)) > 0;) {
        if (run.lines.empty()) {
            const std::chrono::duration<double, std::milli> taken =
                std::chrono::steady_clock::now() - start;
            run.firstLineMilliseconds = taken.count();
        }
        // The last line may come without a newline, so one is cut off only where it stands.
        run.lines.emplace_back(line, line[length - 1] == '\n' ? length - 1 : length);
    }
    std::free(line);
    std::fclose(output);

    int status = 0;
    // Waited for after the reading: a child blocked on a full pipe would never exit.
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || run.lines.empty())
        throw std::runtime_error(fmt::format("brinvale-bench {} failed", name));
    return run;
}

double ValueOf(const ChildRun& run, const std::string& name) {
    for (const std::string& line : run.lines) {
        // The space belongs to the match, so that "cores" does not find a line "cores_max 2". The
        // first match counts.
        if (line.starts_with(name + " ")) return std::stod(line.substr(name.size() + 1));
    }
    throw std::runtime_error(fmt::format("a copy of the benchmark did not print {}", name));
}

}  // namespace brinvale::bench
