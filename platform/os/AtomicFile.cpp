#include "platform/os/AtomicFile.h"

#include "platform/os/ErrorText.h"
#include "platform/os/FileNames.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fw {

namespace {

// Qt's save file is not used: it reports success when the last part of a buffered write fails (a
// full disk), and it ignores a failed flush to the disk.

// "." + the target's name + "." + a random number + ".tmp", with the name cut short (at the start of
// a character) where the whole would pass the longest name the folder takes.
std::string TemporaryName(const std::string& folder, const std::string& name, unsigned nRandom)
{
    const std::string suffix = "." + std::to_string(nRandom) + ".tmp";
    const long nNameMax = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    const size_t nLongest = nNameMax > 0 ? static_cast<size_t>(nNameMax) : NAME_MAX;
    size_t nKept = std::min(name.size(), nLongest > suffix.size() + 1 ? nLongest - suffix.size() - 1 : 0);
    while (nKept > 0 && nKept < name.size() && (static_cast<unsigned char>(name[nKept]) & 0xC0) == 0x80)
        --nKept;
    return folder + "." + name.substr(0, nKept) + suffix;
}

bool WriteAll(int fd, const char* p, size_t n)
{
    while (n > 0) {
        const ssize_t written = ::write(fd, p, n);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += written;
        n -= static_cast<size_t>(written);
    }
    return true;
}

// writeContent(fd) puts the new content into the temporary file: an empty text, or why it could not.
template <typename ContentWriter>
bool WriteAtomically(const QString& strPath, const ContentWriter& writeContent, QString* pstrError)
{
    const auto failWith = [pstrError](const QString& strWhy) {
        if (pstrError != nullptr)
            *pstrError = strWhy;
        return false;
    };
    const auto fail = [&failWith](int nError) { return failWith(ErrorText(nError)); };

    // A symbolic link keeps pointing at the file it names, which is the one written; one that names
    // nothing (or loops) is not replaced by a file.
    std::string target = EncodeFileName(strPath).toStdString();
    if (struct stat link{}; ::lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(target.c_str(), nullptr), &std::free);
        if (!resolved && (errno == ENOENT || errno == ELOOP))
            return failWith(QStringLiteral("not a regular file"));
        if (!resolved)
            return fail(errno);
        target = resolved.get();
    }

    // Only a regular file the program may write is replaced, as opening it for writing would: the
    // rename alone would also replace a read-only file, a FIFO or a device.
    struct stat old {};
    const bool bReplaces = ::stat(target.c_str(), &old) == 0;
    if (bReplaces && S_ISDIR(old.st_mode))
        return fail(EISDIR);
    if (bReplaces && !S_ISREG(old.st_mode))
        return failWith(QStringLiteral("not a regular file"));
    if (bReplaces && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return fail(errno);

    // The temporary file lies beside the target, so the rename stays on one file system.
    const size_t nSlash = target.rfind('/');
    const std::string folder = nSlash == std::string::npos ? std::string() : target.substr(0, nSlash + 1);
    const std::string name = nSlash == std::string::npos ? target : target.substr(nSlash + 1);
    std::random_device random;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = TemporaryName(folder, name, random());
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return fail(errno);
    }
    if (fd < 0)
        return fail(EEXIST);

    int nError = 0;
    if (bReplaces && ::fchmod(fd, old.st_mode & 07777) != 0)
        nError = errno;
    QString strContentError;
    if (nError == 0 && !(strContentError = writeContent(fd)).isEmpty()) {
        ::close(fd);
        ::unlink(temp.c_str());
        return failWith(strContentError);
    }
    if (nError == 0 && ::fsync(fd) != 0)
        nError = errno;
    if (::close(fd) != 0 && nError == 0)
        nError = errno;
    if (nError == 0 && ::rename(temp.c_str(), target.c_str()) != 0)
        nError = errno;
    if (nError != 0) {
        ::unlink(temp.c_str());
        return fail(nError);
    }
    return true;
}

} // namespace

bool WriteFileAtomically(const QString& strPath, const QByteArray& bytes, QString* pstrError)
{
    return WriteAtomically(
        strPath,
        [&bytes](int fd) {
            return WriteAll(fd, bytes.constData(), static_cast<size_t>(bytes.size())) ? QString() : ErrorText(errno);
        },
        pstrError);
}

bool WriteFileAtomically(const QString& strPath, QIODevice& source, QString* pstrError)
{
    return WriteAtomically(
        strPath,
        [&source](int fd) {
            std::vector<char> block(64 * 1024);
            for (;;) {
                const qint64 got = source.read(block.data(), static_cast<qint64>(block.size()));
                if (got < 0)
                    return source.errorString();
                if (got == 0)
                    return QString();
                if (!WriteAll(fd, block.data(), static_cast<size_t>(got)))
                    return ErrorText(errno);
            }
        },
        pstrError);
}

} // namespace fw
