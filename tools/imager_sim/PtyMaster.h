// The device side of a pseudo-terminal. The program under test opens the slave (SlavePath) as its serial
// port; this side never opens it, so a read here reports EIO exactly when no port holds the slave open.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sim {

class PtyMaster {
public:
    PtyMaster(); // throws std::system_error when no pseudo-terminal can be had
    ~PtyMaster();
    PtyMaster(const PtyMaster&) = delete;
    PtyMaster& operator=(const PtyMaster&) = delete;

    const std::string& SlavePath() const { return m_strSlavePath; }
    bool IsOpen() const { return m_nFd >= 0; }

    // Writes all bytes, waiting up to timeoutMs for room each time the queue is full; the bytes written.
    std::size_t Write(const void* data, std::size_t count, int timeoutMs = 1000);

    enum class ReadResult { Data, Nothing, SlaveClosed };
    // Appends what is waiting, after waiting up to timeoutMs for something to arrive.
    ReadResult Read(std::vector<uint8_t>& out, int timeoutMs = 0);

    // Everything that arrives within timeoutMs of quiet.
    std::vector<uint8_t> ReadAll(int quietMs = 50);

    // Closes the master: the slave then reads end of file.
    void Close();

private:
    int m_nFd = -1;
    std::string m_strSlavePath;
};

} // namespace sim
