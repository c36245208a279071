/*
 * Finds a file's group number with stat, which follows symbolic links, and turns it into a name
 * through the group database.
 */
#include "platform/os/FileGroup.h"

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fw {

std::string GroupOwningFile(const std::string& strPath)
{
    struct stat info {};
    if (::stat(strPath.c_str(), &info) != 0)
        return {};
    const long nSuggested = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    // sysconf gives -1 when it has no suggestion, so the buffer then starts at 1024 bytes.
    std::vector<char> buffer(nSuggested > 0 ? static_cast<size_t>(nSuggested) : 1024);
    group entry{};
    group* pFound = nullptr;
    // ERANGE means the entry did not fit: 1024 grows to 2048 and so on.
    while (::getgrgid_r(info.st_gid, &entry, buffer.data(), buffer.size(), &pFound) == ERANGE)
        buffer.resize(buffer.size() * 2);
    return pFound != nullptr && pFound->gr_name != nullptr ? std::string(pFound->gr_name) : std::to_string(info.st_gid);
}

} // namespace fw
