// The languages a language library can hold: number, name in the library's file name, and the tag
// its string 1156 must hold.
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace app {

struct LanguageInfo {
    const char* name;
    const char* tag;
};

inline constexpr std::array<LanguageInfo, 10> kLanguageLibraries = {{
    {"German", "GERMAN"},         // 1
    {"French", "FRENCH"},         // 2
    {"Spanish", "SPANISH"},       // 3
    {"Italian", "ITALIAN"},       // 4
    {"Chinese", "CHINESE"},       // 5
    {"Japanese", "JAPANESE"},     // 6
    {"Korean", "KOREAN"},         // 7
    {"US", "USA"},                // 8
    {"Portuguese", "PORTUGUESE"}, // 9
    {"Russian", "RUSSIAN"},       // 10
}};

// The library of language 1 to 10; nothing for any other number (the program's own resources).
inline std::optional<LanguageInfo> LanguageLibraryOf(int nLanguage)
{
    if (nLanguage < 1 || nLanguage > static_cast<int>(kLanguageLibraries.size()))
        return std::nullopt;
    return kLanguageLibraries[static_cast<size_t>(nLanguage - 1)];
}

// "HVX " + the language's name + ".so"
inline QString LanguageLibraryFileName(const LanguageInfo& info)
{
    return QStringLiteral("HVX ") + QString::fromUtf8(info.name) + QStringLiteral(".so");
}

} // namespace app
