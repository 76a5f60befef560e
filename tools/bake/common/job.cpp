/*
 * Runs a command-line job and maps its outcome to an exit code: 0 for success, 1 for an exception,
 * 2 for a wrong number of arguments.
 */
#include "bake/common/job.h"

#include <fmt/format.h>

namespace brinvale::bake {

int RunJob(int argc, char** argv, const Arguments& names,
           const std::function<void(const Arguments&)>& job) {
    // Skipping argv[0] leaves the job's own arguments, which are what names describes.
    const Arguments arguments(argv + 1, argv + argc);
    if (arguments.size() != names.size()) {
        fmt::print(stderr, "usage: {} {}\n", argv[0], fmt::join(names, " "));
        return 2;
    }
    try {
        job(arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[0], error.what());
        return 1;
    }
    return 0;
}

}  // namespace brinvale::bake
