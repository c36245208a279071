/*
 * Answers questions about paths, opens files for reading and lists folders through direct system
 * calls. Paths pass through EncodeFileName on the way in, and names from the system through
 * DecodeFileName on the way out, so a listed name can be handed back and still reach its file. The
 * three type checks share one stat() helper, while OpenForReading examines the descriptor it has
 * already opened.
 */
#include "platform/os/FileAccess.h"

#include "platform/os/ErrorText.h"
#include "platform/os/FileNames.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fw {

namespace {

// The mode of what the path leads to after links, or nothing when stat() fails for whatever
// reason: an entry behind an unsearchable folder looks the same as a missing one.
std::optional<mode_t> FileMode(const QString& strPath)
{
    struct stat info {};
    if (strPath.isEmpty() || ::stat(EncodeFileName(strPath).constData(), &info) != 0)
        return std::nullopt;
    return info.st_mode;
}

} // namespace

bool FileExists(const QString& strPath)
{
    return FileMode(strPath).has_value();
}

bool IsRegularFile(const QString& strPath)
{
    const std::optional<mode_t> mode = FileMode(strPath);
    return mode && S_ISREG(*mode);
}

bool IsFolder(const QString& strPath)
{
    const std::optional<mode_t> mode = FileMode(strPath);
    return mode && S_ISDIR(*mode);
}

bool IsSameFile(const QString& strA, const QString& strB)
{
    if (strA.isEmpty() || strB.isEmpty())
        return false;
    // equivalent() fails when either path is missing, which means they are not one file.
    std::error_code ec;
    return std::filesystem::equivalent(EncodeFileName(strA).toStdString(), EncodeFileName(strB).toStdString(), ec);
}

bool OpenForReading(QFile& file, const QString& strPath, QString* pstrError)
{
    const auto failWith = [pstrError](const QString& strWhy) {
        if (pstrError != nullptr)
            *pstrError = strWhy;
        return false;
    };
    // Opened without waiting, so a FIFO with no writer cannot hold the program; what is open is then
    // checked, so nothing can take the file's place between the check and the read.
    const int fd = ::open(EncodeFileName(strPath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failWith(ErrorText(errno));
    // The reason arrives as finished text, made from errno before close() can change it.
    const auto failClosing = [fd, &failWith](const QString& strWhy) {
        ::close(fd);
        return failWith(strWhy);
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return failClosing(ErrorText(errno));
    if (S_ISDIR(info.st_mode))
        return failClosing(ErrorText(EISDIR));
    if (!S_ISREG(info.st_mode))
        return failClosing(QStringLiteral("not a regular file"));
    // O_NONBLOCK was needed only for the open itself; the caller gets a descriptor with ordinary
    // blocking reads.
    if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return failClosing(ErrorText(errno));
    // From here on the QFile owns the descriptor and closes it.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        return failClosing(file.errorString());
    return true;
}

QStringList FolderEntryNames(const QString& strFolder)
{
    QStringList names;
    const auto closeDir = [](DIR* p) { ::closedir(p); };
    const std::unique_ptr<DIR, decltype(closeDir)> dir(
        ::opendir(strFolder.isEmpty() ? "." : EncodeFileName(strFolder).constData()), closeDir);
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names << DecodeFileName(QByteArray(entry->d_name));
    }
    // readdir() gives no useful order; this sorts by UTF-16 unit, so "B" comes before "a".
    std::sort(names.begin(), names.end());
    return names;
}

QString CurrentFolder()
{
    // With a null buffer getcwd() allocates one of the needed length, which free() must release.
    const std::unique_ptr<char, decltype(&std::free)> folder(::getcwd(nullptr, 0), &std::free);
    return folder ? DecodeFileName(QByteArray(folder.get())) : QString();
}

} // namespace fw
