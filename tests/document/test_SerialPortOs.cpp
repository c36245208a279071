// cSerialPort's rules over scripted system calls: write attempts, read results, open and close order.
#include "document/SerialPortError.h"
#include "document/cSerialPort.h"
#include "platform/os/SerialOs.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <vector>

using document::SerialPortError;

namespace {

constexpr int kFd = 7;

// Answers from scripts: a result >= 0 is returned, a negative one sets errno to its negation.
class ScriptedOs : public fw::SerialOs {
public:
    // The names of the calls in the order they were made; the tests compare whole sequences
    // against it.
    std::vector<std::string> calls;
    // Results are used up from the front, one for each call. A script that has run out answers as
    // if the call would block.
    std::deque<int> reads, writes, polls; // polls: 1 ready, 0 time-out
    std::vector<int> pollTimeouts;
    int openFlags = 0;
    // Each holds the errno value its call fails with; 0 lets the call succeed.
    int failFlock = 0, failExclusive = 0, failGetAttr = 0, failSetAttr = 0;
    bool hungUp = false;
    termios given{}, set{};

    int Open(const char*, int flags) override
    {
        calls.push_back("open");
        openFlags = flags;
        return kFd;
    }
    int Close(int) override { return Log("close", 0); }
    ssize_t Read(int, void*, size_t) override { return Next(reads, "read"); }
    ssize_t Write(int, const void*, size_t) override { return Next(writes, "write"); }
    int Poll(int, short events, int timeoutMs, short& revents) override
    {
        // The two uses of poll are told apart by the events asked for. Only waits before a write
        // take results from the script and record their time-out, so a hang-up test never uses up
        // an entry of polls.
        if (events == POLLIN) { // the hang-up test after a read of 0 bytes
            calls.push_back("poll in");
            revents = hungUp ? POLLHUP : 0;
            return hungUp ? 1 : 0;
        }
        pollTimeouts.push_back(timeoutMs);
        const int r = Next(polls, "poll");
        revents = r > 0 ? POLLOUT : 0;
        return r;
    }
    int Flush(int, int queue) override { return Log(queue == TCOFLUSH ? "flush out" : "flush in", 0); }
    int Flock(int, int) override { return Log("flock", failFlock); }
    int Ioctl(int, unsigned long request) override
    {
        return Log(request == TIOCEXCL ? "exclusive" : "not exclusive", request == TIOCEXCL ? failExclusive : 0);
    }
    int GetAttr(int, termios& t) override
    {
        // The attributes are handed over even when the call is set to fail, so the port has to go
        // by the result and not by the contents.
        t = given;
        return Log("getattr", failGetAttr);
    }
    int SetAttr(int, const termios& t) override
    {
        set = t;
        return Log("setattr", failSetAttr);
    }

private:
    int Log(const char* name, int error)
    {
        calls.push_back(name);
        if (error == 0)
            return 0;
        errno = error;
        return -1;
    }
    // For example, 5 is returned as 5, and -EIO sets errno to EIO and returns -1. A result of 0 is
    // not a failure, which lets a script tell "nothing moved" from "would block".
    int Next(std::deque<int>& script, const char* name)
    {
        calls.push_back(name);
        if (script.empty()) {
            errno = EAGAIN;
            return -1;
        }
        const int r = script.front();
        script.pop_front();
        if (r >= 0)
            return r;
        errno = -r;
        return -1;
    }
};

struct Port {
    // Points into the object that the port owns, so it can be used as long as the port exists. It
    // must stay declared before the port: members are initialised in this order, and after the
    // move fake.get() would give null.
    ScriptedOs* os;
    cSerialPort port;
    Port() : Port(std::make_unique<ScriptedOs>()) {}
    explicit Port(std::unique_ptr<ScriptedOs> fake) : os(fake.get()), port("/dev", std::move(fake)) {}
};

std::unique_ptr<Port> OpenPort()
{
    auto p = std::make_unique<Port>();
    EXPECT_TRUE(p->port.Open("/dev/ttyACM0"));
    // The calls made by opening are dropped, so a test sees only those of the operation it runs.
    p->os->calls.clear();
    return p;
}

// Each attempt is a poll and, if that is ready, a write, and there are at most two attempts. With
// polls {0, 1} the first attempt ends at the time-out and the second writes all 8 bytes, so one
// write is counted. After a partial write of 5 the port raises at once: the 3 left in the script
// stays unused, as sending the command again would put the first bytes on the line twice.
TEST(SerialPortOs, WriteAttempts)
{
    struct Row {
        const char* name;
        std::deque<int> polls, writes;
        bool raises;
        int writeCalls;
    } rows[] = {
        {"all at once", {1}, {8}, false, 1},
        {"nothing, then all", {1, 1}, {0, 8}, false, 2},
        {"would block, then all", {1, 1}, {-EAGAIN, 8}, false, 2},
        {"poll time-out, then all", {0, 1}, {8}, false, 1},
        {"nothing twice", {1, 1}, {0, 0}, true, 2},
        {"poll time-out twice", {0, 0}, {}, true, 0},
        {"a partial write is not sent again", {1, 1}, {5, 3}, true, 1},
        {"a failed write", {1}, {-EIO}, true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto p = OpenPort();
        p->os->polls = row.polls;
        p->os->writes = row.writes;
        bool raised = false;
        try {
            p->port.Write("thermal\r", 8);
        } catch (const fw::UserException&) {
            raised = true;
        }
        EXPECT_EQ(raised, row.raises);
        EXPECT_EQ(std::count(p->os->calls.begin(), p->os->calls.end(), "write"), row.writeCalls);
        for (int t : p->os->pollTimeouts)
            EXPECT_EQ(t, 38); // 1 ms per byte + 30 ms
    }
}

// A read of 0 bytes is ambiguous, since an idle port and a hung-up one both give it; a poll tells
// them apart. EAGAIN counts as nothing waiting and EINTR is tried again. EIO, ENXIO and ENODEV
// mark the device as gone, while EINVAL raises without that mark.
TEST(SerialPortOs, ReadResults)
{
    struct Row {
        const char* name;
        std::deque<int> reads;
        bool hungUp;
        int result;
        bool raises, gone;
    } rows[] = {
        {"bytes waiting", {5}, false, 5, false, false},
        {"nothing waiting", {0}, false, 0, false, false},
        {"would block", {-EAGAIN}, false, 0, false, false},
        {"interrupted, then bytes", {-EINTR, 3}, false, 3, false, false},
        {"nothing, and the tty hung up", {0}, true, 0, true, true},
        {"EIO", {-EIO}, false, 0, true, true},
        {"ENXIO", {-ENXIO}, false, 0, true, true},
        {"ENODEV", {-ENODEV}, false, 0, true, true},
        {"another failure", {-EINVAL}, false, 0, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto p = OpenPort();
        p->os->reads = row.reads;
        p->os->hungUp = row.hungUp;
        uint8_t buffer[5000];
        try {
            EXPECT_EQ(p->port.Read(buffer, sizeof buffer), row.result);
            // Reached only when Read returned, so a row that should raise fails here. For such
            // rows the expected result of 0 plays no part if the exception comes.
            EXPECT_FALSE(row.raises);
        } catch (const SerialPortError& e) {
            EXPECT_TRUE(row.raises);
            EXPECT_EQ(e.IsDeviceGone(), row.gone);
        }
        EXPECT_TRUE(p->port.IsOpen()); // closing on a failed read is the caller's decision
    }
}

TEST(SerialPortOs, OpenSetsRawNonBlockingExclusiveCloseOnExec)
{
    auto fake = std::make_unique<ScriptedOs>();
    // The terminal starts with the very settings that raw mode has to undo. From an all-zero start
    // most checks below would pass even if Open changed nothing.
    termios& cooked = fake->given;
    cooked.c_iflag = ICRNL | IXON | IXOFF | IXANY | BRKINT;
    cooked.c_oflag = OPOST | ONLCR;
    cooked.c_lflag = ICANON | ECHO | ECHOE | ISIG | IEXTEN;
    cooked.c_cflag = CS7 | PARENB | CSTOPB | CRTSCTS;
    // These two would make a blocking read wait for a first byte. Both must become 0, so that a
    // read returns at once with whatever is there.
    cooked.c_cc[VMIN] = 1;
    cooked.c_cc[VTIME] = 5;
    cfsetispeed(&cooked, B115200);
    cfsetospeed(&cooked, B115200);
    Port p(std::move(fake));
    ASSERT_TRUE(p.port.Open("/dev/ttyACM0"));

    const int flags = p.os->openFlags;
    // The access mode is a field of values and not single bits, so it has to be masked out and
    // compared.
    EXPECT_EQ(flags & O_ACCMODE, O_RDWR);
    EXPECT_TRUE(flags & O_NOCTTY);
    EXPECT_TRUE(flags & O_NONBLOCK);
    EXPECT_TRUE(flags & O_CLOEXEC);
    EXPECT_EQ(p.os->calls, (std::vector<std::string>{"open", "flock", "exclusive", "getattr", "setattr"}));

    const termios& t = p.os->set;
    EXPECT_EQ(t.c_iflag & (ICRNL | IXON | IXOFF | IXANY | INLCR | IGNCR | ISTRIP), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(t.c_cflag & PARENB, 0u);
    EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), static_cast<tcflag_t>(CLOCAL | CREAD));
    EXPECT_EQ(t.c_cflag & (CSTOPB | CRTSCTS), static_cast<tcflag_t>(CSTOPB | CRTSCTS)); // left as they were
    EXPECT_EQ(t.c_cc[VMIN], 0);
    EXPECT_EQ(t.c_cc[VTIME], 0);
    // The speed is carried over from the attributes that were read.
    EXPECT_EQ(cfgetispeed(&t), static_cast<speed_t>(B115200));
}

// Each row fails one step and lists what must follow. The descriptor is closed in every row
// because the open itself succeeded, but exclusive mode is given up only in the last two, where it
// had been obtained. The undoing runs backwards: exclusive mode first, then the close.
TEST(SerialPortOs, FailedOpensUndoOnlyWhatTheyDid)
{
    struct Row {
        const char* name;
        // A pointer to member lets each row choose which of the fake's failures to switch on.
        int ScriptedOs::*failure;
        int error;
        std::vector<std::string> calls;
    } rows[] = {
        // Another holder's exclusive mode must stay: no ioctl at all after a refused lock.
        {"locked by another", &ScriptedOs::failFlock, EWOULDBLOCK, {"open", "flock", "close"}},
        {"not a tty", &ScriptedOs::failExclusive, ENOTTY, {"open", "flock", "exclusive", "close"}},
        {"attributes unreadable",
         &ScriptedOs::failGetAttr,
         ENOTTY,
         {"open", "flock", "exclusive", "getattr", "not exclusive", "close"}},
        {"attributes refused",
         &ScriptedOs::failSetAttr,
         EINVAL,
         {"open", "flock", "exclusive", "getattr", "setattr", "not exclusive", "close"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto fake = std::make_unique<ScriptedOs>();
        (*fake).*row.failure = row.error;
        Port p(std::move(fake));
        EXPECT_FALSE(p.port.Open("/dev/ttyACM0"));
        EXPECT_FALSE(p.port.IsOpen());
        EXPECT_EQ(p.os->calls, row.calls);
    }
}

TEST(SerialPortOs, PurgeAndCloseOrder)
{
    auto p = OpenPort();
    p->port.Purge();
    EXPECT_EQ(p->os->calls, (std::vector<std::string>{"flush out", "flush in"}));
    // Removes the two flushes of the purge, so the next comparison sees only what Close does.
    p->os->calls.clear();
    p->port.Close();
    // Unsent output is dropped first, so close cannot wait for it.
    EXPECT_EQ(p->os->calls, (std::vector<std::string>{"flush out", "not exclusive", "close"}));
    // On a closed port Purge and Write raise, while Read just reports 0 bytes; it gets a null
    // buffer with a length of 10, so it must return before storing anything.
    EXPECT_THROW(p->port.Purge(), fw::UserException);
    EXPECT_THROW(p->port.Write("x", 1), fw::UserException);
    EXPECT_EQ(p->port.Read(nullptr, 10), 0);
}

// A name is joined to the folder given at construction only if it is a single plain component. Dot
// names and names with a slash are refused, so neither "../etc/passwd" nor an absolute path can
// lead out of that folder.
TEST(SerialPortOs, DevicePathsTakeOnlyPlainNames)
{
    cSerialPort port("/tmp/devices");
    EXPECT_EQ(port.MakeDevicePath("ttyACM0"), "/tmp/devices/ttyACM0");
    for (const char* bad : {"", ".", "..", "../etc/passwd", "pts/3", "/dev/ttyS0"})
        EXPECT_EQ(port.MakeDevicePath(bad), "") << bad;
}

} // namespace
