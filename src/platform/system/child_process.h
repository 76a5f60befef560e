#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace brinvale {

/// Another program, started without a shell. It ends, with its own children, when this does.
class ChildProcess {
public:
    /// The exit code of a program that could not start or was killed.
    static constexpr int failed = -1;

    /// The program's path, then its arguments.
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Empty while it runs; never waits.
    std::optional<int> ExitCode();

private:
    pid_t id = 0;
    std::optional<int> exitCode;
};

}  // namespace brinvale
