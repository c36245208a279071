// Where the imager link looks for serial ports: the sysfs root that discovery walks and the folder of
// the device nodes that the port opens.
#pragma once

#include <filesystem>
#include <string>

namespace document {

struct LinkPaths {
    std::filesystem::path sysfsRoot = "/sys";
    std::string deviceFolder = "/dev";

    // The defaults, each replaced by KETRA_SYSFS_ROOT or KETRA_DEV_DIR when that is set and not empty.
    static LinkPaths FromEnvironment();
};

} // namespace document
