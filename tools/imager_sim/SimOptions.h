// The simulator program's command line: one table of options, which parsing and --help both walk.
#pragma once

#include "tools/imager_sim/Scene.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// The whole text as one number, or nothing.
template <class T>
std::optional<T> ParseNumber(std::string_view text)
{
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// The hot spot's temperature in °C, when the text is one the scene takes, and those it takes in words.
std::optional<double> ParseHotSpotCelsius(std::string_view text);
std::string HotSpotCelsiusRange();

// What the command line sets; the initial values are the defaults.
struct SimOptions {
    SceneOptions scene;
    bool split = false;
    unsigned seed = 1;
    std::optional<std::filesystem::path> fixtureDir;
};

// The command line read: the options, or why it is refused (one line without the program's name), or
// a request for the help.
struct ParsedCommandLine {
    SimOptions options;
    std::string error;
    bool help = false;
};

// Reads the arguments that follow the program's name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The usage line and every option with its value, its range and its default.
std::string OptionsHelp();

} // namespace sim
