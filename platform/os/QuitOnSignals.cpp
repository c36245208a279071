#include "platform/os/QuitOnSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fw {

namespace {

// Interrupt, terminate, and the hang-up of the terminal that started the program.
constexpr int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The handler only writes a byte; the GUI thread reads it and quits.
int s_fdSignal[2] = {-1, -1};
bool s_bQuitRequested = false;

void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(s_fdSignal[1], &byte, 1);
}

} // namespace

QuitOnSignals::QuitOnSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, s_fdSignal) != 0)
        return;
    m_pNotifier = std::make_unique<QSocketNotifier>(s_fdSignal[0], QSocketNotifier::Read);
    QObject::connect(m_pNotifier.get(), &QSocketNotifier::activated, [] {
        char buffer[16];
        while (::read(s_fdSignal[0], buffer, sizeof buffer) > 0) {
        }
        s_bQuitRequested = true;
        QCoreApplication::exit(0); // every running loop, also one that runs before the main loop
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int nSignal : kQuitSignals)
        ::sigaction(nSignal, &action, nullptr);
}

bool QuitOnSignals::QuitRequested()
{
    return s_bQuitRequested;
}

QuitOnSignals::~QuitOnSignals()
{
    if (!m_pNotifier)
        return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int nSignal : kQuitSignals)
        ::sigaction(nSignal, &action, nullptr);
    m_pNotifier.reset();
    ::close(s_fdSignal[0]);
    ::close(s_fdSignal[1]);
    s_fdSignal[0] = s_fdSignal[1] = -1;
}

} // namespace fw
