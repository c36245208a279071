/*
 * Times a frame job in a newly started copy of the running program, so that memory the caller has
 * already touched does not affect the figures. RunInFreshProcess starts the copy with a single
 * argument and reads its standard output through a pipe; in the copy, RunFreshProcessRequest
 * recognises that argument, runs the job and prints four numbers. Both sides must agree on their
 * order, and the copy must print nothing ahead of them.
 */
#include "bench/FreshProcess.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/FrameJobs.h"

extern char** environ;

namespace bench {

long MinorFaults()
{
    // The count runs from the start of the process, so callers work with differences.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// No value means the arguments are not such a request. Otherwise the result is an exit code: 0 for
// success, 2 for a malformed request or unknown job, 3 for a failed frame.
std::optional<int> RunFreshProcessRequest(int argc, char** argv)
{
    if (argc != 2)
        return std::nullopt;
    std::string_view request = argv[1];
    if (!request.starts_with(kFreshJobArgument))
        return std::nullopt;
    request.remove_prefix(kFreshJobArgument.size());
    // <job>,<frames>
    const std::size_t comma = request.find(',');
    int frames = 0;
    // After the prefix, "model,500" gives the job "model" and 500 frames; "model,0" is refused,
    // which also keeps the averages from dividing by zero.
    if (comma == std::string_view::npos ||
        std::from_chars(request.data() + comma + 1, request.data() + request.size(), frames).ec != std::errc{} ||
        frames < 1)
        return 2;
    const std::unique_ptr<FrameJob> job = MakeFrameJob(request.substr(0, comma));
    if (!job)
        return 2;

    const std::array<std::vector<uint16_t>, 2> test = {TestFrame(0), TestFrame(50)};
    // One frame of each kind sets up; then the process streams.
    const long firstFaults = MinorFaults();
    const auto firstStart = std::chrono::steady_clock::now();
    if (!job->Run(test[0].data()))
        return 3;
    const double firstSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - firstStart).count();
    const long firstFrameFaults = MinorFaults() - firstFaults;
    if (!job->Run(test[1].data()))
        return 3;
    const long faults = MinorFaults();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 1; i <= frames; ++i) {
        if (!job->Run(test[static_cast<std::size_t>(i % 2)].data()))
            return 3;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Faults are averaged as a double: 40 over 500 frames print as 0.08.
    std::printf("%.9g %.9g %.9g %ld\n", seconds / frames, static_cast<double>(MinorFaults() - faults) / frames,
                firstSeconds, firstFrameFaults);
    return 0;
}

std::optional<FrameFigures> RunInFreshProcess(std::string_view job, int frames)
{
    std::array<char, 4096> program{};
    // readlink adds no terminator; the zero-filled array and the byte held back provide it.
    if (readlink("/proc/self/exe", program.data(), program.size() - 1) <= 0)
        return std::nullopt;
    std::string request = std::string(kFreshJobArgument) + std::string(job) + "," + std::to_string(frames);
    std::array<char*, 3> arguments = {program.data(), request.data(), nullptr};

    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.data(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go, or the read loop would never see end of file.
    close(pipeEnds[1]);

    std::string answer;
    if (spawned == 0) {
        std::array<char, 256> buffer{};
        ssize_t n = 0;
        // Reading to the end before waitpid keeps the child from blocking on a full pipe.
        while ((n = read(pipeEnds[0], buffer.data(), buffer.size())) > 0)
            answer.append(buffer.data(), static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    if (spawned != 0)
        return std::nullopt;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;

    FrameFigures figures;
    if (std::sscanf(answer.c_str(), "%lf %lf %lf %lf", &figures.secondsPerFrame, &figures.faultsPerFrame,
                    &figures.firstFrameSeconds, &figures.firstFrameFaults) != 4)
        return std::nullopt;
    return figures;
}

} // namespace bench
