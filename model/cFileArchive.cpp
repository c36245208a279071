/*
 * Reads a file through a POSIX descriptor, or replaces one by way of a temporary file. When
 * storing, the first Write creates the temporary, later ones append to it, and Commit syncs,
 * closes and renames it. A failed write, sync, close or rename goes through Discard, which removes
 * the temporary and blocks further use, before Fail raises the exception.
 */
#include "model/cFileArchive.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>

cFileArchive::cFileArchive(std::filesystem::path path, Mode mode) : m_path(std::move(path)), m_mode(mode)
{
    if (m_mode == Mode::Load) {
        m_fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0) Fail("cannot open", errno);
    }
}

cFileArchive::~cFileArchive()
{
    // After a successful Commit the descriptor is already -1, so neither branch has work to do.
    if (m_mode == Mode::Store && !m_bCommitted)
        Discard();
    else if (m_fd >= 0)
        ::close(m_fd);
}

std::string cFileArchive::GetFileName() const
{
    return m_path.string();
}

std::size_t cFileArchive::Read(std::span<uint8_t> buffer)
{
    if (m_mode != Mode::Load) throw cArchiveException("the archive is not open for reading");
    std::size_t done = 0;
    // read may return fewer bytes than asked for, so it repeats until the buffer is full or 0
    // marks the end.
    while (done < buffer.size()) {
        const ssize_t n = ::read(m_fd, buffer.data() + done, buffer.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("cannot read", errno);
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

void cFileArchive::Write(std::span<const uint8_t> bytes)
{
    if (m_mode != Mode::Store || m_bCommitted || m_bBroken)
        throw cArchiveException("the archive is not open for writing");
    if (m_fd < 0) OpenTemporary();
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first, because the close and unlink in Discard can overwrite errno.
            const int error = errno;
            Discard();
            Fail("cannot write", error);
        }
        done += static_cast<std::size_t>(n);
    }
}

void cFileArchive::Commit()
{
    if (m_mode != Mode::Store || m_bCommitted || m_bBroken)
        throw cArchiveException("the archive is not open for writing");
    // A Commit with no Write before it puts an empty file in place of the target.
    if (m_fd < 0) OpenTemporary();
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete contents.
    if (::fsync(m_fd) != 0) {
        const int error = errno;
        Discard();
        Fail("cannot write", error);
    }
    const int closed = ::close(m_fd);
    // Cleared even if close failed, so Discard doesn't close a number that may by then belong to
    // another file.
    m_fd = -1;
    if (closed != 0) {
        const int error = errno;
        Discard();
        Fail("cannot write", error);
    }
    if (::rename(m_tempPath.c_str(), m_path.c_str()) != 0) {
        const int error = errno;
        Discard();
        Fail("cannot replace", error);
    }
    m_tempPath.clear();
    m_bCommitted = true;
}

void cFileArchive::OpenTemporary()
{
    // A name beside the target, so the final rename stays on one file system.
    std::random_device random;
    const std::filesystem::path folder = m_path.parent_path();
    const std::string stem = "." + m_path.filename().string() + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = folder / (stem + std::to_string(random()) + ".tmp");
        // O_EXCL refuses an existing name, so no other file is overwritten; only that clash leads
        // to another random name.
        m_fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_tempPath = std::move(candidate);
            return;
        }
        if (errno != EEXIST) Fail("cannot create a file beside", errno);
    }
    Fail("cannot create a file beside", EEXIST);
}

void cFileArchive::Discard() noexcept
{
    // Set before the cleanup, so later Write and Commit calls are refused; a repeated Discard
    // finds nothing left to release.
    m_bBroken = true;
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_tempPath.empty()) {
        ::unlink(m_tempPath.c_str());
        m_tempPath.clear();
    }
}

void cFileArchive::Fail(const char* what, int error)
{
    throw cArchiveException(std::string(what) + " \"" + m_path.string() + "\": " + std::strerror(error));
}
