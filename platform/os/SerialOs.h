// The operating-system calls a serial port makes, as one object: the real calls by default, scripted
// results in tests. Each returns what the system call returns and leaves errno as it does.
#pragma once

#include <cstddef>
#include <sys/types.h>

struct termios;

namespace fw {

class SerialOs {
public:
    virtual ~SerialOs() = default;

    virtual int Open(const char* path, int flags);
    virtual int Close(int fd);
    virtual ssize_t Read(int fd, void* buffer, size_t count);
    virtual ssize_t Write(int fd, const void* buffer, size_t count);
    // poll() on one descriptor; revents receives the returned events.
    virtual int Poll(int fd, short events, int timeoutMs, short& revents);
    virtual int Flush(int fd, int queue);
    virtual int Flock(int fd, int operation);
    virtual int Ioctl(int fd, unsigned long request);
    virtual int GetAttr(int fd, termios& attributes);
    virtual int SetAttr(int fd, const termios& attributes);
};

} // namespace fw
