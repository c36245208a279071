// Stands in for a full disk: while it lives, writing a file beyond nBytes fails with EFBIG (root is
// bound by it too, unlike a read-only folder). SIGXFSZ is ignored meanwhile, as the program ignores it
// for its whole run.
#pragma once

#include <csignal>
#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t nBytes)
    {
        m_OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_Old);
        rlimit limit = m_Old;
        limit.rlim_cur = nBytes;
        m_bSet = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_Old);
        std::signal(SIGXFSZ, m_OldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool IsSet() const { return m_bSet; }

private:
    rlimit m_Old{};
    void (*m_OldHandler)(int) = nullptr;
    bool m_bSet = false;
};
