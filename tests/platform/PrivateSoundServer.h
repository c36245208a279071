// A PulseAudio server of the test's own: a null sink whose monitor can be recorded, its socket and
// every file it keeps in a temporary folder. This process reaches it through PULSE_SERVER and never
// starts another; it meets no other server on the machine, nor they it.
#pragma once

#include "tests/support/TempDir.h"

#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace test {

class PrivateSoundServer {
public:
    // The one server of this process, started at the first call; it ends with the process. A
    // library that has connected to a server keeps that connection, so there is only one.
    static PrivateSoundServer& Get()
    {
        static PrivateSoundServer server;
        return server;
    }

    bool IsRunning() const { return m_Pid > 0; }
    // Why it is not running.
    const std::string& Why() const { return m_strWhy; }
    // The environment of a client program (parec) of this server.
    QProcessEnvironment ClientEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : m_Environment)
            env.insert(QString::fromStdString(name), QString::fromStdString(value));
        return env;
    }

    ~PrivateSoundServer()
    {
        if (m_Pid <= 0)
            return;
        ::kill(m_Pid, SIGTERM);
        for (int i = 0; i < 100 && ::waitpid(m_Pid, nullptr, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (::waitpid(m_Pid, nullptr, WNOHANG) == 0) {
            ::kill(m_Pid, SIGKILL);
            ::waitpid(m_Pid, nullptr, 0);
        }
    }
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

private:
    PrivateSoundServer() : m_Dir("ketra-sound") { Start(); }

    void Start()
    {
        const QString strServer = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (strServer.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty()) {
            m_strWhy = "pulseaudio or parec is not installed (scripts/setup installs them where PipeWire's "
                       "server is not installed)";
            return;
        }
        const auto runtime = m_Dir.File("runtime");
        const auto home = m_Dir.File("home");
        std::filesystem::create_directory(runtime);
        std::filesystem::create_directory(home);
        ::chmod(runtime.c_str(), 0700); // the server refuses a runtime folder others may enter
        const auto clientConfig = m_Dir.File("client.conf");
        std::ofstream(clientConfig) << "autospawn = no\n";
        const std::string strSocket = (runtime / "native").string();
        m_Environment = {
            {"XDG_RUNTIME_DIR", runtime.string()},
            {"PULSE_RUNTIME_PATH", (runtime / "pulse").string()},
            {"HOME", home.string()},
            {"PULSE_CLIENTCONFIG", clientConfig.string()},
            {"PULSE_SERVER", "unix:" + strSocket},
        };

        std::vector<std::string> args = {
            strServer.toStdString(),
            "-n", // no configuration of the machine's: only the modules below
            "--daemonize=no",
            // A test always has a client (the recorder, the player); the server ends 10 s after the
            // last one, also when the test was killed and could not stop it.
            "--exit-idle-time=10",
            "--use-pid-file=no",
            "--realtime=no",
            "--high-priority=no",
            "--log-target=stderr",
            "-L",
            "module-null-sink sink_name=null",
            "-L",
            "module-native-protocol-unix auth-anonymous=1 socket=" + strSocket,
        };
        std::vector<std::string> environment;
        for (char** p = environ; *p != nullptr; ++p) {
            const std::string entry = *p;
            if (!m_Environment.count(entry.substr(0, entry.find('='))))
                environment.push_back(entry);
        }
        for (const auto& [name, value] : m_Environment)
            environment.push_back(name + "=" + value);

        const std::string strLog = m_Dir.File("server.log").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, strLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        std::vector<char*> argv = Pointers(args);
        std::vector<char*> envp = Pointers(environment);
        pid_t pid = 0;
        const int nError = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (nError != 0) {
            m_strWhy = "pulseaudio could not be started: " + std::string(strerror(nError));
            return;
        }

        for (int i = 0; i < 250; ++i) { // 5 s
            if (::waitpid(pid, nullptr, WNOHANG) == pid) {
                m_strWhy = "pulseaudio ended at once:\n" + Log();
                return;
            }
            if (Accepts(strSocket)) {
                m_Pid = pid;
                // This process is a client of this server only.
                for (const char* pszName : {"PULSE_SERVER", "PULSE_CLIENTCONFIG"})
                    ::setenv(pszName, m_Environment[pszName].c_str(), 1);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        m_strWhy = "pulseaudio took no connection within 5 s:\n" + Log();
    }

    static std::vector<char*> Pointers(std::vector<std::string>& strings)
    {
        std::vector<char*> pointers;
        for (std::string& s : strings)
            pointers.push_back(s.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    static bool Accepts(const std::string& strSocket)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (strSocket.size() >= sizeof(address.sun_path))
            return false;
        strSocket.copy(address.sun_path, strSocket.size());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool bAccepted = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        if (fd >= 0)
            ::close(fd);
        return bAccepted;
    }

    std::string Log() const
    {
        std::ifstream in(m_Dir.File("server.log"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempDir m_Dir;
    std::map<std::string, std::string> m_Environment; // what the server and its clients are given
    pid_t m_Pid = 0;
    std::string m_strWhy;
};

} // namespace test
