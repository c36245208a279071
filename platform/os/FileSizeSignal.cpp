/*
 * Sets the SIGXFSZ disposition to ignore, which programs started through exec inherit.
 */
#include "platform/os/FileSizeSignal.h"

#include <csignal>

namespace fw {

void IgnoreFileSizeSignal()
{
    struct sigaction action = {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGXFSZ, &action, nullptr);
}

} // namespace fw
