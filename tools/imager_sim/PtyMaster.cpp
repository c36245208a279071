/*
 * Opens the device side of a pseudo-terminal without blocking and builds timed reads and writes on
 * it with poll. Both loops keep going until the kernel has no more data or room, so callers see a
 * stream of bytes without message boundaries. Once closed, the descriptor is -1: Write then
 * returns 0 and Read reports SlaveClosed.
 */
#include "tools/imager_sim/PtyMaster.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <system_error>
#include <unistd.h>

namespace sim {

PtyMaster::PtyMaster()
{
    // O_NOCTTY keeps the terminal from becoming the process's controlling one, and O_CLOEXEC keeps
    // started programs from holding it open after Close.
    m_nFd = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_nFd < 0)
        throw std::system_error(errno, std::generic_category(), "posix_openpt");
    char name[128];
    if (::grantpt(m_nFd) != 0 || ::unlockpt(m_nFd) != 0 || ::ptsname_r(m_nFd, name, sizeof name) != 0) {
        // close may overwrite errno, so it is saved first. The destructor does not run when the
        // constructor throws, hence the cleanup here.
        const int error = errno;
        ::close(m_nFd);
        m_nFd = -1;
        throw std::system_error(error, std::generic_category(), "pseudo-terminal setup");
    }
    m_strSlavePath = name;
}

PtyMaster::~PtyMaster()
{
    Close();
}

void PtyMaster::Close()
{
    if (m_nFd >= 0)
        ::close(m_nFd);
    // Makes a second Close harmless; the destructor always calls it.
    m_nFd = -1;
}

std::size_t PtyMaster::Write(const void* data, std::size_t count, int timeoutMs)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    std::size_t done = 0;
    while (m_nFd >= 0 && done < count) {
        const ssize_t n = ::write(m_nFd, bytes + done, count - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            break;
        // With no port holding the slave, a full queue never drains and the master polls as hung up at
        // once: give up rather than spin.
        pollfd p{m_nFd, POLLOUT, 0};
        if (::poll(&p, 1, timeoutMs) <= 0 || (p.revents & POLLOUT) == 0)
            break;
    }
    return done;
}

PtyMaster::ReadResult PtyMaster::Read(std::vector<uint8_t>& out, int timeoutMs)
{
    if (m_nFd < 0)
        return ReadResult::SlaveClosed;
    if (timeoutMs > 0) {
        pollfd p{m_nFd, POLLIN, 0};
        ::poll(&p, 1, timeoutMs);
    }
    bool any = false;
    for (;;) {
        uint8_t chunk[4096];
        const ssize_t n = ::read(m_nFd, chunk, sizeof chunk);
        if (n > 0) {
            out.insert(out.end(), chunk, chunk + n);
            any = true;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // Data read before the queue ran dry or the slave closed is reported first; the close
        // itself then shows on the next call.
        if (n < 0 && errno == EAGAIN)
            return any ? ReadResult::Data : ReadResult::Nothing;
        return any ? ReadResult::Data : ReadResult::SlaveClosed; // EIO: no port holds the slave
    }
}

std::vector<uint8_t> PtyMaster::ReadAll(int quietMs)
{
    std::vector<uint8_t> out;
    // Each arrival starts the quiet time anew, so a steady sender keeps this loop running.
    while (Read(out, quietMs) == ReadResult::Data) {
    }
    return out;
}

} // namespace sim
