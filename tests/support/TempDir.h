// A folder of its own under the system's temporary folder, removed with everything in it at the end.
#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

// Claims a folder by creating it: the constructor tries numbered names until one is new, and the
// destructor removes that folder. Copying is off, since two owners would both remove it.
class TempDir {
public:
    explicit TempDir(const std::string& stem = "ketra-test")
    {
        static std::atomic<unsigned> counter{0};
        const auto base = std::filesystem::temp_directory_path();
        for (;;) {
            m_Path = base / (stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
            // False means the folder already exists, perhaps from an earlier process with this
            // pid, so the next number is tried.
            if (std::filesystem::create_directory(m_Path))
                break;
        }
    }
    ~TempDir()
    {
        // With an error_code a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path File(std::string_view name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};
