// Runs a check in a child process with the rights of an ordinary user: root may read and write any
// file, so a test of a file the program may not read or write gives them up first.
#pragma once

#include <functional>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// True when check returned true in the child. The files it uses must be open to every user (a
// folder of mode 0777). The child ends at once, so its test assertions would not be seen: check
// returns what the parent asserts.
inline bool AsOrdinaryUser(const std::function<bool()>& check)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
