// A file-system path as the text Qt takes.
#pragma once

#include <QString>
#include <filesystem>

inline QString QtPath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}
