// ketra-imager-sim as a process: its fixture tree leads port discovery and the port to it, it answers,
// takes commands on its standard input and removes the tree when it quits.
#include "document/PortScanner.h"
#include "document/RxBuffer.h"
#include "document/cSerialPort.h"
#include "tests/support/BuildFolder.h"
#include "tests/support/TempDir.h"
#include "tools/imager_sim/ImagerSimulator.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using document::PortScanner;
using document::RxBuffer;

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// The program with pipes on its standard input and output; its standard error goes with the output.
class Child {
public:
    // Starts args[0] with the rest as its arguments. execv does not search PATH, so args[0] must
    // be a path to the program. The strings are taken by value because argv needs writable
    // characters that live until the exec.
    explicit Child(std::vector<std::string> args)
    {
        int in[2], out[2];
        // O_CLOEXEC closes the pipes' own descriptors at the exec, while the copies dup2 makes
        // stay open. Otherwise the program would hold the write end of its own input and never see
        // it end.
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        m_nPid = fork();
        if (m_nPid == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            dup2(out[1], STDERR_FILENO);
            std::vector<char*> argv;
            for (std::string& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only when execv failed. _exit leaves the test process's exit handlers and
            // unflushed output, copied by the fork, alone; 127 is the shell's code for a command
            // not found.
            _exit(127);
        }
        // The parent must give up the child's ends: while it held out[1], reading the output would
        // never come to an end after the program quits.
        close(in[0]);
        close(out[1]);
        m_nIn = in[1];
        m_nOut = out[0];
    }
    ~Child()
    {
        // A test that stops early at a failed ASSERT never reaches Wait, so the program is killed
        // here and reaped, leaving neither a running process nor a zombie.
        if (m_nPid > 0 && !m_bWaited) {
            kill(m_nPid, SIGKILL);
            waitpid(m_nPid, nullptr, 0);
        }
        close(m_nIn);
        close(m_nOut);
    }

    void Send(const std::string& line)
    {
        // The line must bring its own line break. A failed ASSERT leaves only this function, not
        // the test that called it.
        ASSERT_EQ(write(m_nIn, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    }

    // Output up to and including the first line that holds `text`; empty after five seconds without it.
    std::string ReadUntil(const std::string& text)
    {
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < end) {
            // Both the text and the line break after it must have come, so a line that arrived in
            // part is never returned. With "a\nstats 1\nb" held, asking for "stats" returns
            // "a\nstats 1\n" and keeps "b" for the next call.
            const std::size_t at = m_strOutput.find(text);
            const std::size_t nl = at == std::string::npos ? at : m_strOutput.find('\n', at);
            if (nl != std::string::npos) {
                std::string head = m_strOutput.substr(0, nl + 1);
                m_strOutput.erase(0, nl + 1);
                return head;
            }
            pollfd p{m_nOut, POLLIN, 0};
            // Waiting in steps of 100 ms lets the loop look at its deadline even when the program
            // prints nothing.
            if (poll(&p, 1, 100) > 0) {
                char chunk[512];
                const ssize_t n = read(m_nOut, chunk, sizeof chunk);
                // The end of the output gives 0 here, so a program that has quit without printing
                // the text ends the wait early, also with an empty result.
                if (n <= 0)
                    break;
                m_strOutput.append(chunk, static_cast<std::size_t>(n));
            }
        }
        return {};
    }

    // The exit code, or -1 when a signal ended the program. It waits without a time limit, so call
    // it only once the program is bound to end.
    int Wait()
    {
        int status = 0;
        waitpid(m_nPid, &status, 0);
        // Keeps the destructor from signalling a pid that the system may have given to another
        // process since.
        m_bWaited = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_nPid = -1;
    int m_nIn = -1, m_nOut = -1;
    bool m_bWaited = false;
    std::string m_strOutput;
};

// The word after `key` in text, up to the next blank.
std::string ValueOf(const std::string& text, const std::string& key)
{
    const std::size_t at = text.find(key);
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + key.size();
    // For "KEY=/x/dev more" and the key "KEY=" this gives "/x/dev". When no blank follows, the
    // length becomes very large and substr stops at the end of the text. A path with a blank in it
    // would be cut short.
    return text.substr(from, text.find_first_of(" \n", from) - from);
}

TEST(ImagerSimProgram, RunsAsTheImagerBehindItsFixture)
{
    TempDir dir;
    // Only named, not created: the program makes the folder itself.
    const fs::path fixtureDir = dir.Path() / "imager";
    Child child({(test::BuildFolder() / "ketra-imager-sim").string(), "--hot", "39.5", "--hot-x", "10", "--hot-y", "40",
                 "--fixture", fixtureDir.string()});

    const std::string banner = child.ReadUntil("KETRA_SYSFS_ROOT=");
    ASSERT_FALSE(banner.empty());
    // Both values come from the text already read, so the program must print KETRA_DEV_DIR no
    // later than the end of the line with KETRA_SYSFS_ROOT.
    const fs::path sysRoot = ValueOf(banner, "KETRA_SYSFS_ROOT="), devDir = ValueOf(banner, "KETRA_DEV_DIR=");

    std::vector<PortScanner::S_PortInfo> list;
    ASSERT_TRUE(PortScanner(sysRoot).Scan(list));
    const PortScanner::S_PortInfo* imager = PortScanner::FindImager(list);
    ASSERT_NE(imager, nullptr);
    // The port looks for devices in the fixture's folder instead of the system's, so the name
    // found by the scan leads to this simulator.
    cSerialPort port(devDir.string());
    ASSERT_TRUE(port.Open(port.MakeDevicePath(imager->portName)));

    RxBuffer buffer;
    std::vector<uint16_t> frame;
    port.Write(sim::ImagerSimulator::kRequest, 8);
    const auto end = std::chrono::steady_clock::now() + 5s;
    // One read may bring only part of a frame, so the bytes are gathered and decoded again until a
    // frame is complete or five seconds have passed.
    while (frame.empty() && std::chrono::steady_clock::now() < end) {
        uint8_t chunk[5000];
        const int n = port.Read(chunk, sizeof chunk);
        buffer.AppendReceivedData(chunk, n);
        buffer.ProcessReceivedData([&](const uint16_t* v) {
            // A frame is 47 by 47 values, 2209 in all.
            frame.assign(v, v + 2209);
            return 1;
        });
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_FALSE(frame.empty());
    // Row 40, column 10 is index 40 * 47 + 10 = 1890, the place given by --hot-y 40 and --hot-x
    // 10. The options have thus passed through the command line, the scene and the decoder.
    EXPECT_EQ(frame[40 * 47 + 10], sim::CelsiusToRaw(39.5));

    child.Send("stats\n");
    EXPECT_NE(child.ReadUntil("requests").find("1 requests, 1 frames"), std::string::npos);
    child.Send("quit\n");
    // The exit must be waited for before looking at the folder, since the program removes it while
    // it quits.
    EXPECT_EQ(child.Wait(), 0);
    EXPECT_FALSE(fs::exists(fixtureDir)) << "the fixture is removed at exit";
}

TEST(ImagerSimProgram, RefusesBadArgumentsSayingWhatTheOptionTakes)
{
    struct Row {
        std::vector<std::string> args;
        const char* message;
    } rows[] = {
        {{"--hot", "nan"}, "ketra-imager-sim: --hot takes a temperature above -100 and below 500, not nan\n"},
        {{"--hot", "1e9"}, "ketra-imager-sim: --hot takes a temperature above -100 and below 500, not 1e9\n"},
        {{"--hot", "37,5"}, "ketra-imager-sim: --hot takes a temperature above -100 and below 500, not 37,5\n"},
        {{"--hot-x", "50"}, "ketra-imager-sim: --hot-x takes a whole number from 3 to 43, not 50\n"},
        {{"--hot-y", "50"}, "ketra-imager-sim: --hot-y takes a whole number from 3 to 43, not 50\n"},
        {{"--seed", "-1"}, "ketra-imager-sim: --seed takes a whole number from 0 to 4294967295, not -1\n"},
        {{"--fixture"}, "ketra-imager-sim: --fixture takes a new or empty folder\n"},
        {{"--bogus"}, "ketra-imager-sim: unknown option --bogus\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        std::vector<std::string> argv = {(test::BuildFolder() / "ketra-imager-sim").string()};
        argv.insert(argv.end(), row.args.begin(), row.args.end());
        Child child(argv);
        // Standard error shares the pipe with the output, and the comparison takes everything from
        // the first byte, so nothing may be printed ahead of the refusal.
        EXPECT_EQ(child.ReadUntil("lists the options"),
                  std::string(row.message) + "(ketra-imager-sim --help lists the options)\n");
        // A bad command line ends with 2, a fixture folder that is refused with 1.
        EXPECT_EQ(child.Wait(), 2);
    }
}

TEST(ImagerSimProgram, HelpListsTheOptionsWithTheirRangesAndEndsAtOnce)
{
    Child child({(test::BuildFolder() / "ketra-imager-sim").string(), "--help"});
    // Reads as far as the line that describes --help; the lines checked below must come before it.
    const std::string help = child.ReadUntil("show this and exit");
    EXPECT_EQ(help.rfind("usage: ketra-imager-sim [OPTION]...\n", 0), 0u) << help;
    EXPECT_NE(help.find("  --hot-y Y       the hot spot's row in image pixels, row 0 at the bottom\n"
                        "                  a whole number from 3 to 43; default 28\n"),
              std::string::npos)
        << help;
    EXPECT_EQ(child.Wait(), 0);
}

TEST(ImagerSimProgram, AFixtureFolderThatIsNeitherNewNorEmptyIsRefusedAndLeftAsItIs)
{
    TempDir dir;
    const fs::path full = dir.Path() / "full", file = dir.Path() / "file";
    fs::create_directory(full);
    {
        // The unnamed stream is closed at the end of the statement, so the bytes are in the file
        // before the program starts.
        std::ofstream(full / "kept") << "kept";
    }
    {
        std::ofstream(file) << "kept";
    }
    struct Row {
        fs::path folder;
        const char* says;
    } rows[] = {
        {full, " is not empty; give a new or empty folder\n"},
        {file, " is not a folder; give a new or empty folder\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.folder);
        Child child({(test::BuildFolder() / "ketra-imager-sim").string(), "--fixture", row.folder.string()});
        EXPECT_EQ(child.ReadUntil("give a new or empty folder"), "ketra-imager-sim: " + row.folder.string() + row.says);
        EXPECT_EQ(child.Wait(), 1);
    }
    // One entry, still the same name, shows that the refused run added nothing to the folder; the
    // four bytes of "kept" show that the plain file was not rewritten.
    EXPECT_EQ(std::distance(fs::directory_iterator(full), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::exists(full / "kept"));
    EXPECT_EQ(fs::file_size(file), 4u);
}

} // namespace
