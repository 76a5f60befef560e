/*
 * Starts a program in a process group of its own and collects its exit code by polling. Once
 * known, the code is kept, since a process can be waited for only once. The destructor kills the
 * group if the program is still running.
 */
#include "platform/system/child_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace brinvale {

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> arguments;
    // These pointers lead into the strings of `command`, which must stay unchanged until the spawn
    // is done. The list ends with a null.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // With the group left at its default of 0, the group's id equals the child's, which is what
    // lets killpg take `id`.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // An inherited socket would keep its connection alive after the game has closed it.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    if (posix_spawn(&id, arguments[0], &actions, &attributes, arguments.data(), environ) != 0) {
        exitCode = failed;
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
}

ChildProcess::~ChildProcess() {
    if (ExitCode()) return;
    killpg(id, SIGKILL);
    // Without this wait the killed child would remain as a zombie.
    waitpid(id, nullptr, 0);
}

std::optional<int> ChildProcess::ExitCode() {
    if (exitCode) return exitCode;
    int status = 0;
    // WNOHANG gives 0 while the child runs. An exit with 3 gives 3; death by a signal, or an error
    // from waitpid, gives `failed`.
    if (const pid_t ended = waitpid(id, &status, WNOHANG); ended != 0) {
        exitCode = ended == id && WIFEXITED(status) ? WEXITSTATUS(status) : failed;
    }
    return exitCode;
}

}  // namespace brinvale
