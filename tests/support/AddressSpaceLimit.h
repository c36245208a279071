// Runs a check in a child process whose address space may grow only a little: a file larger than the
// headroom cannot be read into memory there, so a check that passes shows the file was not read whole.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <exception>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>

// The sanitizers reserve address space of their own and end the process when an allocation fails.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kAddressSpaceLimitHolds = false;
#else
inline constexpr bool kAddressSpaceLimitHolds = true;
#endif

// Whether n bytes can be had at once: under the limit, the proof that a file of n bytes cannot be held
// in memory whole. The memory is not touched.
inline bool CanAllocate(std::size_t n)
{
    try {
        const std::unique_ptr<char[]> p(new char[n]);
        asm volatile("" : : "r"(p.get()) : "memory"); // the allocation is not optimised away
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// The report check returned in the child, whose address space may grow by nHeadroom bytes beyond what
// it holds at the start; nothing when the limit could not be set or the child did not end normally.
// The child ends at once, so its test assertions would not be seen: the parent compares the report.
inline std::optional<std::string> UnderAddressSpaceLimit(std::size_t nHeadroom,
                                                         const std::function<std::string()>& check)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        ::close(fds[0]);
        std::size_t nPages = 0;
        std::ifstream("/proc/self/statm") >> nPages;
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = nPages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) + nHeadroom;
        if (nPages == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(2);
        std::string report;
        try {
            report = check();
        } catch (const std::exception& e) {
            report = std::string("exception: ") + e.what();
        }
        for (std::size_t done = 0; done < report.size();) {
            const ssize_t n = ::write(fds[1], report.data() + done, report.size() - done);
            if (n <= 0)
                ::_exit(3);
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string report;
    char buffer[256];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return report;
}
