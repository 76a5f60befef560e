#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace brinvale {

/// An empty folder that goes, with its content, when the test ends.
class TemporaryFolder {
public:
    TemporaryFolder() = default;
    ~TemporaryFolder() { std::filesystem::remove_all(path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path path = Make();

private:
    static std::string Make() {
        std::string name = std::filesystem::temp_directory_path() / "brinvale-test-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
        return name;
    }
};

}  // namespace brinvale
