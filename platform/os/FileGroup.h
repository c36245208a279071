// The group that owns a file: the group a user joins to be let open a device such as a serial port.
#pragma once

#include <string>

namespace fw {

// The group's name ("dialout"), its number when it has no name, empty when the file cannot be looked at.
std::string GroupOwningFile(const std::string& strPath);

} // namespace fw
