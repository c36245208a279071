/*
 * Forwards each virtual method to one system or termios call, with no retry and no translation of
 * errors. Callers therefore handle EINTR, EAGAIN and short reads or writes themselves.
 */
#include "platform/os/SerialOs.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace fw {

int SerialOs::Open(const char* path, int flags)
{
    return ::open(path, flags);
}

int SerialOs::Close(int fd)
{
    return ::close(fd);
}

ssize_t SerialOs::Read(int fd, void* buffer, size_t count)
{
    return ::read(fd, buffer, count);
}

ssize_t SerialOs::Write(int fd, const void* buffer, size_t count)
{
    return ::write(fd, buffer, count);
}

int SerialOs::Poll(int fd, short events, int timeoutMs, short& revents)
{
    pollfd p{fd, events, 0};
    const int result = ::poll(&p, 1, timeoutMs);
    // Copied on every outcome; it is zero after a timeout, so the result has to be looked at
    // first.
    revents = p.revents;
    return result;
}

int SerialOs::Flush(int fd, int queue)
{
    return ::tcflush(fd, queue);
}

int SerialOs::Flock(int fd, int operation)
{
    return ::flock(fd, operation);
}

int SerialOs::Ioctl(int fd, unsigned long request)
{
    return ::ioctl(fd, request);
}

int SerialOs::GetAttr(int fd, termios& attributes)
{
    return ::tcgetattr(fd, &attributes);
}

int SerialOs::SetAttr(int fd, const termios& attributes)
{
    // TCSANOW applies the settings at once, without waiting for pending output to be sent.
    return ::tcsetattr(fd, TCSANOW, &attributes);
}

} // namespace fw
