// Frames run in a fresh process: the benchmark program starts itself again with a job name, the new
// process runs one frame of each test frame to set up, then times the next ones and counts their minor
// page faults. The first frame, which makes the buffers, is timed and counted on its own.
#pragma once

#include <optional>
#include <string_view>

namespace bench {

struct FrameFigures {
    double secondsPerFrame = 0;
    double faultsPerFrame = 0;
    double firstFrameSeconds = 0;
    double firstFrameFaults = 0;
};

// Minor page faults of this process so far.
long MinorFaults();

// The argument that makes the program a fresh frame process, and what that process does with it:
// nullopt when the arguments ask for something else, else the program's exit status.
inline constexpr std::string_view kFreshJobArgument = "--ketra_fresh_frames=";
std::optional<int> RunFreshProcessRequest(int argc, char** argv);

// Starts this program again to run frames of the named job; none when it could not.
std::optional<FrameFigures> RunInFreshProcess(std::string_view job, int frames);

} // namespace bench
