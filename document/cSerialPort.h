// The imager's serial port: a tty opened raw, exclusively and non-blocking. Every call on the descriptor
// runs under one lock, so the GUI thread and the reader thread can use the port at the same time.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace fw {
class SerialOs;
}

class cSerialPort {
public:
    // Port names are looked up in deviceFolder; the system calls are the real ones, or those of os.
    explicit cSerialPort(std::string deviceFolder = "/dev");
    cSerialPort(std::string deviceFolder, std::unique_ptr<fw::SerialOs> os);
    ~cSerialPort();
    cSerialPort(const cSerialPort&) = delete;
    cSerialPort& operator=(const cSerialPort&) = delete;

    // Device folder + "/" + portName; empty when the name is not a single plain file name.
    std::string MakeDevicePath(const std::string& portName) const;

    bool IsOpen() const { return m_hPort.load() >= 0; }

    // Opens path for reading and writing; false when it is open already or the device cannot be
    // opened exclusively as a raw tty. Never raises.
    bool Open(const std::string& path);

    // The bytes waiting, up to count; 0 when none are waiting or the port is closed.
    // Raises document::SerialPortError when the read fails; IsDeviceGone() tells a hang-up from other failures.
    int Read(void* buffer, int count);

    // Sends all count bytes within 1 ms per byte + 30 ms, with one more try when nothing moved.
    // Raises document::SerialPortError on a closed port, a failure, a partial write or two writes that moved nothing.
    void Write(const void* buffer, int count);

    // Drops unsent output, then unread input. Raises document::SerialPortError on a closed port.
    void Purge();

    // Raises document::SerialPortError when the port is not open.
    void Close();

    const std::string& GetDevicePath() const { return m_strDevicePath; }
    // The errno of the last Open that failed to open the device; 0 after one that succeeded.
    int GetOpenError() const { return m_nOpenError.load(); }

private:
    static constexpr int kWriteMsPerByte = 1;
    static constexpr int kWriteMsConstant = 30;

    int OpenRaw(const std::string& path, int& error);
    // One write attempt under the lock: the bytes written, 0 when the port took none in time.
    int WriteAttempt(const void* buffer, int count, int timeoutMs);

    const std::string m_strDeviceFolder;
    const std::unique_ptr<fw::SerialOs> m_pOs;
    std::string m_strDevicePath;  // given to the last Open
    std::atomic<int> m_hPort{-1}; // the descriptor; -1 when closed. Read without the lock by IsOpen
    std::atomic<int> m_nOpenError{0};
    std::mutex m_Lock; // lock order: a leaf, nothing taken under it (CKetrasPCDoc.h)
};
