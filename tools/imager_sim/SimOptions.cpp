/*
 * Parses the simulator's command line and prints its help from one table of options, so that
 * accepted values, error texts and help stay in step. For each argument the parser looks up the
 * row with exactly that name and lets the row's function check and store the value. Parsing ends
 * at the first error or at --help, with the values before it already stored.
 */
#include "tools/imager_sim/SimOptions.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace sim {

namespace {

// The hot spot's temperature lies between these, neither included.
constexpr double kLowestCelsius = -100.0;
constexpr double kHighestCelsius = 500.0;

// Stream formatting drops needless zeros: -100.0 reads "-100" and 37.5 stays "37.5", where
// std::to_string would print six decimals.
template <class T>
std::string Text(T value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string WholeNumbers(long long lowest, long long highest)
{
    return "a whole number from " + Text(lowest) + " to " + Text(highest);
}

// Refuses a place out of range instead of moving it, as the scene would: 44 is an error here. The
// bounds are the ones the help and the error text show.
std::optional<int> ParsePlace(std::string_view text)
{
    const auto n = ParseNumber<int>(text);
    if (n && *n >= kHotSpotLowestPlace && *n <= kHotSpotHighestPlace)
        return n;
    return std::nullopt;
}

// Stores the value when there is one; whether there was.
template <class T>
bool Take(T& field, const std::optional<T>& value)
{
    // A refused value leaves the field as it was.
    if (value)
        field = *value;
    return value.has_value();
}

// One row of the table. ParseCommandLine tells the kinds of option apart by the empty fields: no
// set function means help, an empty placeholder means a switch, and anything else consumes the
// next argument.
struct Option {
    std::string name;
    std::string value; // the value's placeholder; empty for a switch
    std::string text;  // what it does; each '\n' starts a line of its own in the help
    std::string range; // the values it takes, in words; empty for a switch
    // Takes the value (empty for a switch); false when it is not one of the range. None for --help.
    bool (*set)(SimOptions&, std::string_view);
    // The option's value in words, which the help shows for the default. None: no default shown.
    std::string (*shown)(const SimOptions&);
};

// Built on first use and kept until the program ends, so the parser may hold pointers to its rows.
const std::vector<Option>& Options()
{
    static const std::vector<Option> options = {
        {"--hot", "CELSIUS", "temperature of the hot spot", HotSpotCelsiusRange(),
         [](SimOptions& o, std::string_view v) { return Take(o.scene.hotSpotCelsius, ParseHotSpotCelsius(v)); },
         [](const SimOptions& o) { return Text(o.scene.hotSpotCelsius); }},
        {"--hot-x", "X", "the hot spot's column in image pixels",
         WholeNumbers(kHotSpotLowestPlace, kHotSpotHighestPlace),
         [](SimOptions& o, std::string_view v) { return Take(o.scene.hotSpotX, ParsePlace(v)); },
         [](const SimOptions& o) { return Text(o.scene.hotSpotX); }},
        {"--hot-y", "Y", "the hot spot's row in image pixels, row 0 at the bottom",
         WholeNumbers(kHotSpotLowestPlace, kHotSpotHighestPlace),
         [](SimOptions& o, std::string_view v) { return Take(o.scene.hotSpotY, ParsePlace(v)); },
         [](const SimOptions& o) { return Text(o.scene.hotSpotY); }},
        {"--split", "", "write answers in pieces cut at odd places", "",
         [](SimOptions& o, std::string_view) {
             o.split = true;
             return true;
         },
         [](const SimOptions& o) { return std::string(o.split ? "on" : "off"); }},
        {"--seed", "N", "seed of the junk bytes and of the places where answers are cut",
         WholeNumbers(0, std::numeric_limits<unsigned>::max()),
         [](SimOptions& o, std::string_view v) { return Take(o.seed, ParseNumber<unsigned>(v)); },
         [](const SimOptions& o) { return Text(o.seed); }},
        {"--fixture", "DIR",
         "write a sysfs tree and a device folder into DIR that show the simulator as a\n"
         "\"Gadget Serial\" USB port named ttyACM0, removed again at exit",
         "a new or empty folder",
         [](SimOptions& o, std::string_view v) {
             // Only an empty text is refused; the folder itself is not looked at during parsing.
             if (!v.empty())
                 o.fixtureDir = std::filesystem::path(v);
             return !v.empty();
         },
         [](const SimOptions& o) { return o.fixtureDir ? o.fixtureDir->string() : std::string("none"); }},
        {"--help", "", "show this and exit", "", nullptr, nullptr},
    };
    return options;
}

} // namespace

std::optional<double> ParseHotSpotCelsius(std::string_view text)
{
    const auto t = ParseNumber<double>(text);
    // Both bounds are excluded: 499.9 passes, 500 does not. A NaN fails the comparisons and is
    // refused too.
    if (t && *t > kLowestCelsius && *t < kHighestCelsius)
        return t;
    return std::nullopt;
}

std::string HotSpotCelsiusRange()
{
    return "a temperature above " + Text(kLowestCelsius) + " and below " + Text(kHighestCelsius);
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    ParsedCommandLine parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Names must match in full, so "--hot" does not pick "--hot-x", and "--hot=38" is an
        // unknown option.
        const Option* option = nullptr;
        for (const Option& o : Options())
            if (o.name == args[i])
                option = &o;
        if (option == nullptr) {
            parsed.error = "unknown option " + args[i];
            return parsed;
        }
        // The order of arguments decides: after --help nothing more is checked, but an error
        // before it is reported instead.
        if (option->set == nullptr) {
            parsed.help = true;
            return parsed;
        }
        if (option->value.empty()) {
            option->set(parsed.options, {});
            continue;
        }
        // A last argument "--hot-x" gives "--hot-x takes a whole number from 3 to 43".
        if (i + 1 == args.size()) {
            parsed.error = option->name + " takes " + option->range;
            return parsed;
        }
        // The next argument is the value whatever it looks like, so "--hot -5" works without
        // special treatment of the dash.
        const std::string& value = args[++i];
        if (!option->set(parsed.options, value)) {
            // An empty value is shown as '' so that the message does not end in nothing.
            parsed.error = option->name + " takes " + option->range + ", not " + (value.empty() ? "''" : value);
            return parsed;
        }
    }
    return parsed;
}

std::string OptionsHelp()
{
    constexpr std::size_t kColumn = 18;
    std::string table;
    // A fresh object supplies the defaults, so the help follows the initial values of SimOptions.
    const SimOptions defaults;
    for (const Option& o : Options()) {
        const std::string synopsis = o.value.empty() ? o.name : o.name + " " + o.value;
        std::string head = "  " + synopsis;
        // Pads to the text column, but leaves at least one space after a long synopsis. "  --hot
        // CELSIUS" has 15 characters and gets three spaces.
        head.resize(std::max(head.size() + 1, kColumn), ' ');
        std::istringstream lines(o.text);
        // Only the first line of a text carries the synopsis; the loop then replaces it with
        // blanks, so further lines, as in --fixture, align below.
        for (std::string line; std::getline(lines, line); head.assign(kColumn, ' '))
            table += head + line + "\n";
        // Gives "a whole number from 3 to 43; default 23" for --hot-x, just "default off" for
        // --split, and no such line for --help.
        if (o.shown != nullptr)
            table += std::string(kColumn, ' ') + (o.range.empty() ? "" : o.range + "; ") + "default " +
                     o.shown(defaults) + "\n";
    }
    return "usage: ketra-imager-sim [OPTION]...\n"
           "Plays the imager on a pseudo-terminal until interrupted or told to quit; commands come on\n"
           "its standard input.\n\n" +
           table;
}

} // namespace sim
