// Port discovery over sysfs trees written into a temporary folder.
#include "document/PortScanner.h"
#include "tests/support/TempDir.h"
#include "tools/imager_sim/SysfsFixture.h"

#include <gtest/gtest.h>

using document::PortScanner;

namespace fs = std::filesystem;

void PrintTo(const PortScanner::S_PortInfo& p, std::ostream* os)
{
    *os << p.portName << " / " << p.friendlyName;
}

namespace {

using Port = PortScanner::S_PortInfo;

// A failed walk is recorded with EXPECT, not ASSERT, so the helper can still return whatever the
// list holds and the caller's comparison shows it too.
std::vector<Port> Scan(const sim::SysfsFixture& fixture)
{
    std::vector<Port> list;
    EXPECT_TRUE(PortScanner(fixture.SysRoot()).Scan(list));
    return list;
}

// Entries missing from the expected list must be left out by the scan: the virtual tty0 and ptmx,
// the dangling ttyS9, and ttyACM2, whose product cannot be read. An absent product is treated
// differently: ttyACM3 stays in the list with "<no details>".
TEST(PortScanner, ClassifiesEveryKindOfEntry)
{
    TempDir dir;
    sim::SysfsFixture fixture(dir.Path());
    fixture.AddUsbAcm("ttyACM0", "Gadget Serial v2.4");
    fixture.AddUsbAcm("ttyACM1", "Gadget Serial");
    fixture.AddUsbAcm("ttyACM3", std::nullopt);
    fixture.AddUsbSerial("ttyUSB0", "Bench Adapter");
    fixture.AddPlatformPort("ttyS0");
    fixture.AddVirtual("tty0");
    fixture.AddVirtual("ptmx");
    fixture.AddDanglingDevice("ttyS9");
    fixture.AddUnreadableProduct("ttyACM2");

    // The order is checked as well: ttyUSB0 is added before ttyS0 but must come out after it.
    const std::vector<Port> expected = {
        {"ttyACM0", "Gadget Serial v2.4 (ttyACM0)"},
        {"ttyACM1", "Gadget Serial (ttyACM1)"},
        {"ttyACM3", "<no details>"},
        {"ttyS0", "<no details>"},
        {"ttyUSB0", "Bench Adapter (ttyUSB0)"},
    };
    EXPECT_EQ(Scan(fixture), expected);
}

// The match is on the product name and depends on case, so "gadget serial" does not count. In the
// two-match row ttyACM10 is added first and also comes first by plain character order; ttyACM2
// wins only because 2 is compared with 10 as a number.
TEST(PortScanner, FindsTheFirstImagerInNaturalOrder)
{
    struct Row {
        const char* name;
        std::vector<std::pair<std::string, std::string>> acm; // tty, product
        const char* chosen;                                   // null: "Could not find imager"
    } rows[] = {
        {"one match", {{"ttyACM0", "Bench Adapter"}, {"ttyACM1", "Gadget Serial v2.4"}}, "ttyACM1"},
        {"two matches: the first", {{"ttyACM10", "Gadget Serial v2.4"}, {"ttyACM2", "Gadget Serial v2.4"}}, "ttyACM2"},
        {"none", {{"ttyACM0", "Bench Adapter"}, {"ttyACM1", "gadget serial"}}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        sim::SysfsFixture fixture(dir.Path());
        for (const auto& [tty, product] : row.acm)
            fixture.AddUsbAcm(tty, product);
        const std::vector<Port> list = Scan(fixture);
        const Port* imager = PortScanner::FindImager(list);
        if (row.chosen == nullptr) {
            EXPECT_EQ(imager, nullptr);
        } else {
            // ASSERT leaves the test here on null, before the next line dereferences the pointer.
            ASSERT_NE(imager, nullptr);
            EXPECT_EQ(imager->portName, row.chosen);
        }
    }
}

TEST(PortScanner, ListFollowsTheTreeOnEveryWalk)
{
    TempDir a, b;
    sim::SysfsFixture before(a.Path());
    before.AddUsbAcm("ttyACM0", "Gadget Serial v2.4");
    sim::SysfsFixture after(b.Path()); // the imager came back as ttyACM1; ttyACM0 is something else
    after.AddUsbAcm("ttyACM0", "Bench Adapter");
    after.AddUsbAcm("ttyACM1", "Gadget Serial v2.4");

    std::vector<Port> list;
    ASSERT_TRUE(PortScanner(before.SysRoot()).Scan(list));
    ASSERT_TRUE(PortScanner(before.SysRoot()).Scan(list));
    EXPECT_EQ(list.size(), 1u) << "a second walk of the same tree adds nothing";
    // The list still holds the earlier walk's ttyACM0 entry, so equality with the expected list
    // also shows that the old name was replaced and not kept beside the new one.
    ASSERT_TRUE(PortScanner(after.SysRoot()).Scan(list));
    const std::vector<Port> expected = {{"ttyACM0", "Bench Adapter (ttyACM0)"},
                                        {"ttyACM1", "Gadget Serial v2.4 (ttyACM1)"}};
    EXPECT_EQ(list, expected);
    ASSERT_NE(PortScanner::FindImager(list), nullptr);
    EXPECT_EQ(PortScanner::FindImager(list)->portName, "ttyACM1");
}

TEST(PortScanner, MissingTreeGivesAnEmptyList)
{
    TempDir dir;
    // The list starts with an entry so that an empty result proves a failed scan clears it.
    std::vector<Port> list = {{"ttyACM0", "stale"}};
    EXPECT_FALSE(PortScanner(dir.Path() / "nothing").Scan(list));
    EXPECT_TRUE(list.empty());
}

TEST(PortScanner, NaturalOrder)
{
    const std::vector<std::string> sorted = {"tty0",  "tty2",   "tty10", "ttyACM2", "ttyACM10",
                                             "ttyS0", "ttyS03", "ttyS4", "ttyUSB0"};
    // The 9 names give 81 comparisons, each pair in both directions. Where i equals j the answer
    // must be false, since a sort needs a strict order. "ttyS03" comes before "ttyS4" because the
    // digits count as 3 and 4.
    for (std::size_t i = 0; i < sorted.size(); ++i)
        for (std::size_t j = 0; j < sorted.size(); ++j)
            EXPECT_EQ(PortScanner::NaturalLess(sorted[i], sorted[j]), i < j) << sorted[i] << " < " << sorted[j];
}

} // namespace
