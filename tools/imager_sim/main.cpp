// ketra-imager-sim: plays the imager on a pseudo-terminal until interrupted or told to quit.
#include "tools/imager_sim/ImagerSimulator.h"
#include "tools/imager_sim/SimOptions.h"
#include "tools/imager_sim/SysfsFixture.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/signalfd.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kCommands =
    "commands: junk [N] | split on|off | bad [WORD] | hot CELSIUS | hangup | stats | quit\n";

// Carries out one command line; false when it asks to quit.
bool Execute(sim::ImagerSimulator& imager, sim::SceneOptions& scene, const std::string& line)
{
    std::istringstream in(line);
    // Words after the second are ignored; a blank line leaves word empty and does nothing.
    std::string word, argument;
    in >> word >> argument;
    if (word.empty())
        return true;
    if (word == "quit")
        return false;
    if (word == "junk") {
        // No argument means 500 bytes. ParseNumber takes the whole text or nothing, so "junk 12x"
        // gets the message and sends nothing.
        const auto n = argument.empty() ? std::optional<int>(500) : sim::ParseNumber<int>(argument);
        if (n && *n > 0 && *n <= 1000000) {
            imager.SendJunk(*n);
            std::printf("sending %d bytes of junk\n", *n);
        } else {
            std::printf("junk: give a count from 1 to 1000000\n");
        }
    } else if (word == "split") {
        // Anything but "off" turns splitting on, a bare "split" included.
        imager.SetSplitFrames(argument != "off");
        std::printf("answers %s\n", argument != "off" ? "split at odd places" : "written whole");
    } else if (word == "bad") {
        // Words count from 0, so the last one accepted is kFramePixels - 1.
        const auto n = argument.empty() ? std::optional<int>(1000) : sim::ParseNumber<int>(argument);
        if (n && *n >= 0 && *n < sim::kFramePixels) {
            imager.BreakNextFrame(*n);
            std::printf("the next frame has a bad word at %d\n", *n);
        } else {
            std::printf("bad: give a word from 0 to %d\n", sim::kFramePixels - 1);
        }
    } else if (word == "hot") {
        const auto t = sim::ParseHotSpotCelsius(argument);
        if (t) {
            // Changes main's own scene, so the other scene options from the command line are kept
            // when the whole scene is set again.
            scene.hotSpotCelsius = *t;
            imager.SetScene(scene);
            std::printf("hot spot at %.1f °C\n", *t);
        } else {
            std::printf("hot: give %s\n", sim::HotSpotCelsiusRange().c_str());
        }
    } else if (word == "hangup") {
        imager.HangUp();
        std::printf("hung up; start the simulator again to go on\n");
    } else if (word == "stats") {
        std::printf("%d requests, %d frames sent\n", imager.GetRequestCount(), imager.GetFrameCount());
    } else {
        std::printf("%s", kCommands);
    }
    // Output to a pipe is buffered in blocks; without the flush a script driving the simulator
    // would wait for its answer.
    std::fflush(stdout);
    return true;
}

// The fixture tree in a folder of the user's, removed at exit.
class FixtureFolder {
public:
    // Takes only a new or empty folder, because the destructor deletes the sys and dev trees
    // whole. The path is made absolute so that the printed variables hold from any working folder.
    FixtureFolder(const fs::path& dir, const std::string& slave) : m_Dir(fs::absolute(dir))
    {
        std::error_code ec;
        if (fs::exists(m_Dir, ec) && !fs::is_directory(m_Dir, ec))
            throw std::runtime_error(m_Dir.string() + " is not a folder; give a new or empty folder");
        if (fs::exists(m_Dir, ec) && !fs::is_empty(m_Dir, ec))
            throw std::runtime_error(m_Dir.string() + " is not empty; give a new or empty folder");
        // True only when the folder was made here; an empty folder that was already there stays
        // after exit.
        m_bCreated = fs::create_directories(m_Dir);
        sim::SysfsFixture fixture(m_Dir);
        fixture.AddImager("ttyACM0", slave);
        m_SysRoot = fixture.SysRoot();
        m_DevDir = fixture.DevDir();
    }
    // Uses the error_code overloads, since an exception must not leave a destructor. The folder
    // itself goes by remove, not remove_all, so it stays if something else has been put in it.
    ~FixtureFolder()
    {
        std::error_code ec;
        fs::remove_all(m_SysRoot, ec);
        fs::remove_all(m_DevDir, ec);
        if (m_bCreated)
            fs::remove(m_Dir, ec);
    }
    const fs::path& SysRoot() const { return m_SysRoot; }
    const fs::path& DevDir() const { return m_DevDir; }

private:
    fs::path m_Dir, m_SysRoot, m_DevDir;
    bool m_bCreated = false;
};

} // namespace

int main(int argc, char** argv)
{
    const sim::ParsedCommandLine parsed = sim::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    // Exit status is 0 for help, 2 for a refused command line and 1 for a failure while starting
    // or running.
    if (parsed.help) {
        std::printf("%s", sim::OptionsHelp().c_str());
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "ketra-imager-sim: %s\n(ketra-imager-sim --help lists the options)\n",
                     parsed.error.c_str());
        return 2;
    }
    sim::SceneOptions scene = parsed.options.scene;

    // Interrupts arrive through a descriptor, so the simulator shuts down in order.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    // Blocking must come before signalfd is read or polled, or the default action would end the
    // process without running destructors. It also comes before the simulator is made, as a new
    // thread inherits the mask.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    const int signalFd = signalfd(-1, &signals, SFD_CLOEXEC);
    if (signalFd < 0) {
        std::perror("ketra-imager-sim: signalfd");
        return 1;
    }

    try {
        sim::ImagerSimulator imager(scene, parsed.options.seed);
        imager.SetSplitFrames(parsed.options.split);
        // Declared after imager, so it is destroyed first: the device link goes before the
        // simulator it leads to.
        std::optional<FixtureFolder> fixture;
        if (parsed.options.fixtureDir)
            fixture.emplace(*parsed.options.fixtureDir, imager.SlavePath());

        std::printf("ketra-imager-sim: imager on %s\n", imager.SlavePath().c_str());
        if (fixture)
            std::printf("run the program with:\n  KETRA_SYSFS_ROOT=%s KETRA_DEV_DIR=%s scripts/run\n",
                        fixture->SysRoot().c_str(), fixture->DevDir().c_str());
        std::printf("%s", kCommands);
        std::fflush(stdout);

        bool readStdin = true;
        std::string pending;
        for (;;) {
            // poll skips a negative descriptor. Once input has ended this keeps a closed stdin
            // from waking the loop without pause. The array is made anew with zero revents, so an
            // interrupted poll passes both tests below and waits again.
            pollfd fds[2] = {{signalFd, POLLIN, 0}, {readStdin ? STDIN_FILENO : -1, POLLIN, 0}};
            if (poll(fds, 2, -1) < 0 && errno != EINTR)
                break;
            // The signal is left unread, as the loop ends here; still blocked, it cannot cut the
            // cleanup short.
            if (fds[0].revents & POLLIN)
                break;
            // A closed pipe can report POLLHUP without POLLIN; the read then returns 0 and ends
            // the input.
            if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) {
                char chunk[256];
                const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
                if (n <= 0) {
                    readStdin = false; // no more commands; run until interrupted
                    continue;
                }
                pending.append(chunk, static_cast<std::size_t>(n));
                bool quit = false;
                // A read may end in mid-line or hold several lines, so text waits in pending until
                // its newline comes. "st" followed by "ats\nquit\n" runs stats, then quit. Lines
                // after quit are not run.
                for (std::size_t nl; !quit && (nl = pending.find('\n')) != std::string::npos;) {
                    quit = !Execute(imager, scene, pending.substr(0, nl));
                    pending.erase(0, nl + 1);
                }
                if (quit)
                    break;
            }
        }
        std::printf("%d requests, %d frames sent\n", imager.GetRequestCount(), imager.GetFrameCount());
    } catch (const std::exception& e) {
        // By now unwinding has destroyed the fixture, if it was made, and the simulator.
        std::fprintf(stderr, "ketra-imager-sim: %s\n", e.what());
        return 1;
    }
    return 0;
}
