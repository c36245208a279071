// Built in place of PeerFrame.cpp when the image library's development files are missing.
#include "bench/FrameJobs.h"

namespace bench {

std::unique_ptr<FrameJob> MakePeerFrame()
{
    return nullptr;
}

} // namespace bench
