// Runs a check in a child process whose address space may grow only a little: a file larger than the
// headroom cannot be read into memory there, so a check that passes shows the file was not read whole.
#pragma once

#include "tests/support/ChildReport.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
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
    const auto limit = [nHeadroom] {
        std::size_t nPages = 0;
        std::ifstream("/proc/self/statm") >> nPages;
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = nPages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) + nHeadroom;
        return nPages != 0 && ::setrlimit(RLIMIT_AS, &limit) == 0;
    };
    return ReportFromChild(limit, check);
}
