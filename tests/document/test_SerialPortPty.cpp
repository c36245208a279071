// cSerialPort against a real tty: the slave of a pseudo-terminal whose master plays the device.
#include "document/SerialPortError.h"
#include "document/cSerialPort.h"
#include "tests/support/TempDir.h"
#include "tools/imager_sim/FrameEncoder.h"
#include "tools/imager_sim/PtyMaster.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>
#include <unistd.h>

using document::SerialPortError;

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

namespace {

// Reads through the port until count bytes came or two seconds passed.
Bytes ReadFor(cSerialPort& port, std::size_t count)
{
    // The result can be longer than count, since one read may take up to 5000 bytes, and shorter
    // when the two seconds run out. Callers compare the whole vector, so extra, missing and
    // changed bytes all fail the test. An exception from Read passes straight through.
    Bytes got;
    const auto end = std::chrono::steady_clock::now() + 2s;
    while (got.size() < count && std::chrono::steady_clock::now() < end) {
        uint8_t buffer[5000];
        const int n = port.Read(buffer, sizeof buffer);
        got.insert(got.end(), buffer, buffer + n);
        if (n == 0)
            std::this_thread::sleep_for(1ms);
    }
    return got;
}

// The descriptor flags of this process's descriptor on path, or -1 when none is open on it.
int DescriptorFlagsOn(const std::string& path)
{
    // Each entry in /proc/self/fd is a symbolic link to what that descriptor has open. A link that
    // can't be read yields an empty path and is passed over, and the first match decides the
    // result.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (std::filesystem::read_symlink(entry.path(), ec) == path)
            return fcntl(std::stoi(entry.path().filename().string()), F_GETFD);
    }
    return -1;
}

TEST(SerialPortPty, BytesPassUnchangedBothWays)
{
    sim::PtyMaster device;
    cSerialPort port;
    ASSERT_TRUE(port.Open(device.SlavePath()));

    Bytes sent;
    // Every byte value goes through once, so a line setting that strips, maps or swallows even one
    // of them shows up.
    for (int b = 0; b < 256; ++b)
        sent.push_back(static_cast<uint8_t>(b));
    sim::FrameValues values{};
    // These low bytes are ones a terminal in its usual mode may act on, such as carriage return,
    // line feed, flow control (0x11, 0x13), interrupt (0x03) and end of file (0x04). They recur
    // every nine pixels: pixel 0 is 0x0B0D, pixel 1 is 0x0B0A and pixel 9 is 0x0B0D again.
    const uint16_t specials[] = {0x0D, 0x0A, 0x11, 0x13, 0x00, 0x03, 0x7F, 0x1A, 0x04};
    for (int k = 0; k < sim::kFramePixels; ++k)
        values[k] = static_cast<uint16_t>(0x0B00 | specials[k % 9]);
    const sim::FrameBytes frame = sim::EncodeFrame(values);
    sent.insert(sent.end(), frame.begin(), frame.end());

    // The write runs on its own thread because a pseudo-terminal buffers only a limited amount.
    // ReadFor has to drain the slave while the master is still writing.
    auto writer = std::async(std::launch::async, [&] { return device.Write(sent.data(), sent.size()); });
    EXPECT_EQ(ReadFor(port, sent.size()), sent);
    EXPECT_EQ(writer.get(), sent.size());
    EXPECT_TRUE(device.ReadAll(50).empty()) << "the port echoed what it received";

    port.Write("thermal\r", 8);
    EXPECT_EQ(device.ReadAll(50), (Bytes{'t', 'h', 'e', 'r', 'm', 'a', 'l', '\r'}));
}

TEST(SerialPortPty, ReadsReturnAtOnce)
{
    sim::PtyMaster device;
    cSerialPort port;
    uint8_t buffer[5000];
    EXPECT_EQ(port.Read(buffer, sizeof buffer), 0); // closed: nothing, no exception
    ASSERT_TRUE(port.Open(device.SlavePath()));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(port.Read(buffer, sizeof buffer), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 20ms);
}

TEST(SerialPortPty, OpenIsExclusiveAndCloseOnExec)
{
    sim::PtyMaster device;
    cSerialPort first, second;
    ASSERT_TRUE(first.Open(device.SlavePath()));
    EXPECT_FALSE(first.Open(device.SlavePath())) << "open on an open port";
    EXPECT_FALSE(second.Open(device.SlavePath())) << "a second opener of the same device";
    EXPECT_FALSE(second.IsOpen());

    // Only first has the slave open through a port here, as both further attempts were refused.
    const int flags = DescriptorFlagsOn(device.SlavePath());
    // This check must come first: -1 has all bits set, so a descriptor that was not found would
    // pass the FD_CLOEXEC test below.
    ASSERT_GE(flags, 0);
    EXPECT_TRUE(flags & FD_CLOEXEC);

    // The first descriptor still works.
    device.Write("abc", 3);
    EXPECT_EQ(ReadFor(first, 3), (Bytes{'a', 'b', 'c'}));

    first.Close();
    EXPECT_TRUE(second.Open(device.SlavePath())) << "the device is free again after Close";
}

TEST(SerialPortPty, OpenRefusesWhatIsNotAnOpenableTty)
{
    TempDir dir;
    const std::string file = (dir.Path() / "plain").string();
    std::ofstream(file) << "not a tty";
    // Three ways to fail: no such path, a path that opens but is no terminal, and no path at all.
    // Open reports each by returning false, and the port then counts as never opened, so Close
    // raises.
    struct Row {
        const char* name;
        std::string path;
    } rows[] = {{"missing", (dir.Path() / "ttyACM9").string()}, {"a regular file", file}, {"empty", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        cSerialPort port;
        EXPECT_FALSE(port.Open(row.path));
        EXPECT_FALSE(port.IsOpen());
        EXPECT_THROW(port.Close(), fw::UserException);
    }
}

TEST(SerialPortPty, CloseTwiceRaisesAndDestructionCloses)
{
    // The device outlives both inner scopes, so it can still report what the end of a port did to
    // the slave.
    sim::PtyMaster device;
    {
        cSerialPort port;
        ASSERT_TRUE(port.Open(device.SlavePath()));
        port.Close();
        EXPECT_FALSE(port.IsOpen());
        EXPECT_THROW(port.Close(), fw::UserException);
    }
    {
        cSerialPort port;
        ASSERT_TRUE(port.Open(device.SlavePath()));
        Bytes out;
        EXPECT_EQ(device.Read(out), sim::PtyMaster::ReadResult::Nothing); // a port holds the slave
    }
    Bytes out;
    // Read tells an idle slave (Nothing) from one with no holder left (SlaveClosed). Having seen
    // Nothing inside the scope, this result can only come from the destructor closing the port.
    EXPECT_EQ(device.Read(out), sim::PtyMaster::ReadResult::SlaveClosed);
}

TEST(SerialPortPty, HangUpRaisesOnRead)
{
    sim::PtyMaster device;
    cSerialPort port;
    ASSERT_TRUE(port.Open(device.SlavePath()));
    // Closing the master hangs up the slave, as pulling out the device would.
    device.Close();
    uint8_t buffer[100];
    bool gone = false;
    try {
        port.Read(buffer, sizeof buffer);
    } catch (const SerialPortError& e) {
        gone = e.IsDeviceGone();
    }
    EXPECT_TRUE(gone);
    EXPECT_TRUE(port.IsOpen()) << "the port stays open until closed";
    EXPECT_THROW(port.Write("thermal\r", 8), fw::UserException);
    port.Close();
}

TEST(SerialPortPty, PurgeDropsWaitingInputAndFreesTheLock)
{
    sim::PtyMaster device;
    cSerialPort port;
    ASSERT_TRUE(port.Open(device.SlavePath()));
    const Bytes junk(300, 0x55);
    device.Write(junk.data(), junk.size());
    // The pause lets the bytes reach the slave's input queue. Any that came after Purge would be
    // read below and fail the test.
    std::this_thread::sleep_for(20ms);
    port.Purge();
    uint8_t buffer[500];
    EXPECT_EQ(port.Read(buffer, sizeof buffer), 0);

    // The read runs on another thread because a lock still held by Purge would keep that thread
    // waiting, and the future would not be ready within the second.
    auto other = std::async(std::launch::async, [&] { return port.Read(buffer, sizeof buffer); });
    ASSERT_EQ(other.wait_for(1s), std::future_status::ready);
    EXPECT_EQ(other.get(), 0);
}

TEST(SerialPortPty, ReaderAndRequestsShareThePort)
{
    sim::PtyMaster device;
    cSerialPort port;
    ASSERT_TRUE(port.Open(device.SlavePath()));
    std::atomic<bool> stop{false};
    std::atomic<int> received{0};
    std::thread reader([&] {
        uint8_t buffer[5000];
        while (!stop.load()) {
            // An exception leaving a thread function ends the whole process, so it is caught here
            // and the reader tries again.
            try {
                received += port.Read(buffer, sizeof buffer);
            } catch (const fw::UserException&) {
            }
            std::this_thread::sleep_for(1ms);
        }
    });
    for (int i = 0; i < 50; ++i) {
        port.Purge();
        port.Write("thermal\r", 8);
        device.Write("0123456789", 10);
    }
    // Purging output drops requests the device has not read yet; the last one is whole.
    const Bytes requests = device.ReadAll(50);
    ASSERT_GE(requests.size(), 8u);
    // Each request is 8 bytes, so a remainder would mean that a purge or a concurrent read had cut
    // one.
    EXPECT_EQ(requests.size() % 8, 0u);
    EXPECT_EQ(Bytes(requests.end() - 8, requests.end()), (Bytes{'t', 'h', 'e', 'r', 'm', 'a', 'l', '\r'}));
    // No purge follows these ten bytes, so they must arrive. The count is a lower bound because
    // digits from the earlier rounds may have been received too.
    device.Write("0123456789", 10);
    const auto end = std::chrono::steady_clock::now() + 2s;
    while (received.load() < 10 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(1ms);
    EXPECT_GE(received.load(), 10);
    // Read on a closed port returns 0, so the reader keeps looping harmlessly until stop is set.
    // The join has to come after that or it would wait forever.
    port.Close(); // while the reader still runs
    std::this_thread::sleep_for(10ms);
    stop.store(true);
    reader.join();
}

} // namespace
