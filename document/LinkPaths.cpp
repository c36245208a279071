/*
 * Starts from the struct's defaults and replaces each path independently; the null test must come
 * before the look at the first character.
 */
#include "document/LinkPaths.h"

#include <cstdlib>

namespace document {

LinkPaths LinkPaths::FromEnvironment()
{
    LinkPaths paths;
    if (const char* root = std::getenv("KETRA_SYSFS_ROOT"); root != nullptr && *root != '\0')
        paths.sysfsRoot = root;
    if (const char* dev = std::getenv("KETRA_DEV_DIR"); dev != nullptr && *dev != '\0')
        paths.deviceFolder = dev;
    return paths;
}

} // namespace document
