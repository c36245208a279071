// The folder the build puts every program in: this test program's own, beside the program, the
// imager simulator and the language libraries. Found from the running file, so a test runs from any folder.
#pragma once

#include <filesystem>

namespace test {

inline std::filesystem::path BuildFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace test
