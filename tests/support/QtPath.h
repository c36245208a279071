// A file-system path as the text the program takes: its bytes kept, a name that is not UTF-8 too.
#pragma once

#include "platform/os/FileNames.h"

#include <QString>
#include <filesystem>

inline QString QtPath(const std::filesystem::path& path)
{
    return fw::DecodeFileName(QByteArray::fromStdString(path.string()));
}
