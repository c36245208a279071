// The simulator's command line: what each option takes, what a refusal says, and the help's table.
#include "tools/imager_sim/SimOptions.h"

#include <gtest/gtest.h>

namespace {

// Compares the whole message, so a change to a range or to the wording must be made here too.
// Whole-number ranges include their ends, so 2 and 44 are the nearest refused places; the
// temperature range leaves its ends out, so -100 and 500 are refused themselves.
TEST(ImagerSimOptions, ARefusalNamesTheOptionAndTheValuesItTakes)
{
    // A refused value is repeated after "not"; an option that ends the command line has no value
    // to repeat, and an empty value is shown as ''. 4294967296 is one more than 32 unsigned bits
    // hold.
    struct Row {
        std::vector<std::string> args;
        const char* error;
    } rows[] = {
        {{"--hot-y", "50"}, "--hot-y takes a whole number from 3 to 43, not 50"},
        {{"--hot-y", "2"}, "--hot-y takes a whole number from 3 to 43, not 2"},
        {{"--hot-x", "44"}, "--hot-x takes a whole number from 3 to 43, not 44"},
        {{"--hot-x", "10.5"}, "--hot-x takes a whole number from 3 to 43, not 10.5"},
        {{"--hot-x"}, "--hot-x takes a whole number from 3 to 43"},
        {{"--hot", "nan"}, "--hot takes a temperature above -100 and below 500, not nan"},
        {{"--hot", "500"}, "--hot takes a temperature above -100 and below 500, not 500"},
        {{"--hot", "-100"}, "--hot takes a temperature above -100 and below 500, not -100"},
        {{"--hot", "37,5"}, "--hot takes a temperature above -100 and below 500, not 37,5"},
        {{"--seed", "-1"}, "--seed takes a whole number from 0 to 4294967295, not -1"},
        {{"--seed", "4294967296"}, "--seed takes a whole number from 0 to 4294967295, not 4294967296"},
        {{"--fixture"}, "--fixture takes a new or empty folder"},
        {{"--fixture", ""}, "--fixture takes a new or empty folder, not ''"},
        {{"--bogus"}, "unknown option --bogus"},
        {{"--hot-x", "10", "-x"}, "unknown option -x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args[0] + (row.args.size() > 1 ? " " + row.args[1] : std::string()));
        const sim::ParsedCommandLine parsed = sim::ParseCommandLine(row.args);
        EXPECT_EQ(parsed.error, row.error);
        // A refusal must not also count as a request for help.
        EXPECT_FALSE(parsed.help);
    }
}

TEST(ImagerSimOptions, GoodValuesReachTheOptionsAndTheRestKeepTheirDefaults)
{
    // No arguments at all is a valid command line. 37.5 has an exact binary form, so comparing it
    // with EXPECT_EQ holds.
    const sim::ParsedCommandLine none = sim::ParseCommandLine({});
    EXPECT_EQ(none.error, "");
    EXPECT_EQ(none.options.scene.hotSpotCelsius, 37.5);
    EXPECT_EQ(none.options.scene.hotSpotX, 23);
    EXPECT_EQ(none.options.scene.hotSpotY, 28);
    EXPECT_FALSE(none.options.split);
    EXPECT_EQ(none.options.seed, 1u);
    EXPECT_FALSE(none.options.fixtureDir.has_value());

    // The whole numbers sit on their limits: 3, 43 and 4294967295 must be accepted. -99.5 also
    // shows that a value may begin with a dash without being read as an option.
    const sim::ParsedCommandLine all = sim::ParseCommandLine(
        {"--hot", "-99.5", "--hot-x", "3", "--hot-y", "43", "--split", "--seed", "4294967295", "--fixture", "f"});
    EXPECT_EQ(all.error, "");
    EXPECT_EQ(all.options.scene.hotSpotCelsius, -99.5);
    EXPECT_EQ(all.options.scene.hotSpotX, 3);
    EXPECT_EQ(all.options.scene.hotSpotY, 43);
    EXPECT_TRUE(all.options.split);
    EXPECT_EQ(all.options.seed, 4294967295u);
    EXPECT_EQ(all.options.fixtureDir, std::filesystem::path("f"));
}

TEST(ImagerSimOptions, HelpEndsTheReadingAndWhatFollowsItIsNotLookedAt)
{
    // The second command line has an unknown option after --help; the empty error shows that
    // parsing stopped before it.
    for (const auto& args : {std::vector<std::string>{"--help"}, {"--hot-x", "10", "--help", "--bogus"}}) {
        const sim::ParsedCommandLine parsed = sim::ParseCommandLine(args);
        EXPECT_TRUE(parsed.help);
        EXPECT_EQ(parsed.error, "");
    }
}

// Each option's lines of the help: from the line that starts with it to the next option's.
std::string HelpOf(const std::string& help, const std::string& option)
{
    // The line break and two blanks tie the match to the start of an option's line, so a mention
    // inside another option's description is not found.
    const std::size_t at = help.find("\n  " + option + " ");
    if (at == std::string::npos)
        return {};
    // The search starts one past at, because the line break at at would match itself. With at 10
    // and end 50 the result is characters 11 to 50, the closing line break included; the last
    // option runs to the end of the text.
    const std::size_t end = help.find("\n  --", at + 1);
    return help.substr(at + 1, end == std::string::npos ? std::string::npos : end - at);
}

TEST(ImagerSimOptions, HelpListsEveryOptionWithItsRangeAndDefault)
{
    const std::string help = sim::OptionsHelp();
    // rfind from position 0 can match only at the very start, so this checks the first line
    // without searching the rest.
    EXPECT_EQ(help.rfind("usage: ketra-imager-sim [OPTION]...\n", 0), 0u) << help;
    struct Row {
        const char* option;
        const char* range;
    } rows[] = {
        {"--hot CELSIUS", "a temperature above -100 and below 500; default 37.5"},
        {"--hot-x X", "a whole number from 3 to 43; default 23"},
        {"--hot-y Y", "a whole number from 3 to 43; default 28"},
        {"--split", "default off"},
        {"--seed N", "a whole number from 0 to 4294967295; default 1"},
        {"--fixture DIR", "a new or empty folder; default none"},
        {"--help", "show this and exit"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.option);
        // Looking only in the option's own lines keeps the range of --hot-x from standing in for a
        // missing one of --hot-y. An option that is not listed gives an empty string, and the
        // check below fails.
        const std::string lines = HelpOf(help, row.option);
        EXPECT_NE(lines.find(row.range), std::string::npos) << lines;
    }
}

} // namespace
