#include "document/cSerialPort.h"

#include "document/SerialPortError.h"
#include "platform/os/SerialOs.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>

namespace {

bool IsGoneError(int error)
{
    return error == EIO || error == ENXIO || error == ENODEV;
}

[[noreturn]] void Raise(int error)
{
    throw document::SerialPortError(IsGoneError(error));
}

} // namespace

cSerialPort::cSerialPort(std::string deviceFolder) : cSerialPort(std::move(deviceFolder), nullptr) {}

cSerialPort::cSerialPort(std::string deviceFolder, std::unique_ptr<fw::SerialOs> os)
    : m_strDeviceFolder(std::move(deviceFolder)), m_pOs(os ? std::move(os) : std::make_unique<fw::SerialOs>())
{}

cSerialPort::~cSerialPort()
{
    if (!IsOpen())
        return;
    try {
        Close();
    } catch (const fw::UserException&) {
    }
}

std::string cSerialPort::MakeDevicePath(const std::string& portName) const
{
    if (portName.empty() || portName == "." || portName == ".." || portName.find('/') != std::string::npos)
        return {};
    return m_strDeviceFolder + "/" + portName;
}

bool cSerialPort::Open(const std::string& path)
{
    int error = 0;
    {
        std::lock_guard lock(m_Lock);
        m_strDevicePath = path;
        if (m_hPort.load() >= 0)
            return false;
        const int fd = OpenRaw(path, error);
        m_nOpenError.store(fd >= 0 ? 0 : error);
        if (fd >= 0) {
            m_hPort.store(fd);
            return true;
        }
    }
    // The link shows nothing for a port that does not open; say why for whoever runs the program.
    std::fprintf(stderr, "serial port: cannot open %s: %s\n", path.c_str(), std::strerror(error));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return false;
}

int cSerialPort::OpenRaw(const std::string& path, int& error)
{
    int fd;
    do {
        fd = m_pOs->Open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    // flock first: a second opener must not touch the exclusive mode of the one that holds the port.
    if (m_pOs->Flock(fd, LOCK_EX | LOCK_NB) != 0 || m_pOs->Ioctl(fd, TIOCEXCL) != 0) {
        error = errno;
        m_pOs->Close(fd);
        return -1;
    }
    termios attributes{};
    bool configured = m_pOs->GetAttr(fd, attributes) == 0;
    if (configured) {
        // Raw bytes both ways: no CR/LF mapping, no line editing, no XON/XOFF, no echo, no signals.
        // The speed stays as the driver has it.
        ::cfmakeraw(&attributes);
        attributes.c_cflag |= CLOCAL | CREAD;
        attributes.c_iflag &= ~(IXOFF | IXANY);
        attributes.c_cc[VMIN] = 0;
        attributes.c_cc[VTIME] = 0;
        configured = m_pOs->SetAttr(fd, attributes) == 0;
    }
    if (!configured) {
        error = errno;
        m_pOs->Ioctl(fd, TIOCNXCL);
        m_pOs->Close(fd);
        return -1;
    }
    return fd;
}

int cSerialPort::Read(void* buffer, int count)
{
    if (!IsOpen() || count <= 0)
        return 0;
    ssize_t n;
    int error = 0;
    bool hungUp = false;
    {
        std::lock_guard lock(m_Lock);
        const int fd = m_hPort.load();
        if (fd < 0)
            return 0; // closed since the test above
        do {
            n = m_pOs->Read(fd, buffer, static_cast<size_t>(count));
        } while (n < 0 && errno == EINTR);
        if (n < 0)
            error = errno;
        if (n == 0) {
            // With VMIN = VTIME = 0 an idle line reads 0 bytes too; a hung-up tty also polls as hung up.
            short revents = 0;
            hungUp = m_pOs->Poll(fd, POLLIN, 0, revents) > 0 && (revents & (POLLHUP | POLLERR)) != 0;
        }
    }
    if (n > 0)
        return static_cast<int>(n);
    if (hungUp)
        throw document::SerialPortError(true);
    if (n == 0 || error == EAGAIN || error == EWOULDBLOCK)
        return 0;
    Raise(error);
}

void cSerialPort::Write(const void* buffer, int count)
{
    if (!IsOpen())
        Raise(EBADF);
    if (count <= 0)
        return;
    const int timeoutMs =
        count > (INT_MAX - kWriteMsConstant) / kWriteMsPerByte ? INT_MAX : count * kWriteMsPerByte + kWriteMsConstant;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int written = WriteAttempt(buffer, count, timeoutMs);
        if (written == count)
            return;
        if (written > 0)
            throw document::SerialPortError(false); // the rest is not sent again
    }
    Raise(ETIMEDOUT);
}

int cSerialPort::WriteAttempt(const void* buffer, int count, int timeoutMs)
{
    std::lock_guard lock(m_Lock);
    const int fd = m_hPort.load();
    if (fd < 0)
        Raise(EBADF);
    short revents = 0;
    int ready;
    do {
        ready = m_pOs->Poll(fd, POLLOUT, timeoutMs, revents);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0)
        Raise(errno);
    if (ready == 0)
        return 0;
    if (revents & POLLNVAL)
        Raise(EBADF);
    ssize_t n;
    do {
        n = m_pOs->Write(fd, buffer, static_cast<size_t>(count));
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        Raise(errno);
    }
    return static_cast<int>(n);
}

void cSerialPort::Purge()
{
    if (!IsOpen())
        Raise(EBADF);
    std::lock_guard lock(m_Lock);
    const int fd = m_hPort.load();
    if (fd < 0)
        return;
    m_pOs->Flush(fd, TCOFLUSH);
    m_pOs->Flush(fd, TCIFLUSH);
}

void cSerialPort::Close()
{
    std::lock_guard lock(m_Lock);
    const int fd = m_hPort.load();
    if (fd < 0)
        Raise(EBADF);
    m_hPort.store(-1);
    // Unsent output would hold close() for up to the driver's closing wait.
    m_pOs->Flush(fd, TCOFLUSH);
    m_pOs->Ioctl(fd, TIOCNXCL);
    m_pOs->Close(fd); // never retried: the descriptor is gone even when close reports EINTR
}
