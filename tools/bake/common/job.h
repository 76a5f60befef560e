#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brinvale::bake {

using Arguments = std::vector<std::string>;

/// The whole of a baker's `main`: checks that there is one argument for each of `names`, runs the
/// job, and turns an exception into a message and a failing exit code.
int RunJob(int argc, char** argv, const Arguments& names,
           const std::function<void(const Arguments&)>& job);

}  // namespace brinvale::bake
