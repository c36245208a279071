// The CSV export: the text of a known frame byte for byte, units, signs and values that are not
// finite, the C locale whatever the user's, and the command with its dialog, message and failures.
#include "document/CKetrasPCDoc.h"
#include "document/TemperatureCsv.h"
#include "platform/framework/FrameworkIds.h"
#include "tests/document/DocumentSupport.h"
#include "tests/support/FileContents.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RecordingFileDialogSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using test::TestApp;

// Appends the field n times with nothing between the copies, so a separator has to be part of the
// field; n of zero gives an empty string.
std::string Repeat(const std::string& field, int n)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += field;
    return text;
}

// Row y of the model holds raw 2732 + 10 y; the smoothing (a forward 2 x 2 box) makes it 2737 + 10 y,
// and the top row, which has no row above, stays 3192.
std::vector<uint16_t> RisingRows()
{
    std::vector<uint16_t> frame(kPixelCount);
    // Each row has its own value, so an export that turned the image upside down or swapped rows
    // and columns could not match.
    for (int y = 0; y < kImageHeight; ++y)
        for (int x = 0; x < kImageWidth; ++x)
            frame[static_cast<size_t>(y * kImageWidth + x)] = static_cast<uint16_t>(2732 + 10 * y);
    return frame;
}

// The line of one value 47 times.
std::string Line(const std::string& value)
{
    // The separator follows the last value too, so a line of "0.500" is 47 * 7 characters and a
    // newline, 330 in all.
    return Repeat(value + ", ", kImageWidth) + "\n";
}

TEST(TemperatureCsv, RowsFromTheBottomRowEveryValueAndLineClosed)
{
    cIRKetra model;
    const std::vector<uint16_t> frame = RisingRows();
    ASSERT_EQ(model.SetFrame(frame.data()), 1);
    std::string expected;
    // Raw values are tenths of a kelvin and 2732 is 0 °C: row 3 smooths to 2767, which is 35
    // tenths above zero and prints as "3.500". The top row stays 3192 and is appended separately
    // as 46.000.
    for (int y = 0; y < kImageHeight - 1; ++y)
        expected += Line(std::to_string(y) + ".500");
    expected += Line("46.000");

    const std::string text = document::FormatTemperatureCsv(document::CopyExportTemperatures(model));
    // The length holds for the first line only, since from row 10 on the values are six characters
    // wide.
    EXPECT_EQ(text.substr(0, 7 * 47 + 1), Line("0.500")) << "line 0 is the bottom row";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 47);
    // Lines end with a bare newline on every platform.
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST(TemperatureCsv, UnitsSignsAndCorrectionsOfTheExport)
{
    // Raw 3102 is 370 tenths above 2732: 37.0 °C, 37 * 1.8 + 32 = 98.6 °F or 310.2 K. A correction
    // is itself a raw temperature with 2732 as its neutral value, so 2742 adds one degree.
    struct Row {
        const char* name;
        uint16_t raw;
        std::function<void(cIRKetra&)> set;
        const char* value;
    } rows[] = {
        {"degrees Celsius", 3102, [](cIRKetra&) {}, "37.000"},
        {"degrees Fahrenheit", 3102, [](cIRKetra& m) { m.m_nUnits = 1; }, "98.600"},
        {"kelvin", 3102, [](cIRKetra& m) { m.m_nUnits = 2; }, "310.200"},
        {"a unit outside 0..2 as kelvin", 3102, [](cIRKetra& m) { m.m_nUnits = 7; }, "310.200"},
        {"below zero", 2700, [](cIRKetra&) {}, "-3.200"},
        {"the temperature correction added", 3102, [](cIRKetra& m) { m.m_nTempCorrection = 2742; }, "38.000"},
        {"no emissivity or reflected temperature", 3102,
         [](cIRKetra& m) {
             // With these two values a corrected reading would move away from 37.000, so the row
             // proves that the export leaves both out.
             m.m_nEmissivity = 98;
             m.m_nReflectedTemp = 2932;
         },
         "37.000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        cIRKetra model;
        const std::vector<uint16_t> frame(kPixelCount, row.raw);
        ASSERT_EQ(model.SetFrame(frame.data()), 1);
        // The settings change after the frame is in, so the copy has to apply units and correction
        // itself and cannot rely on what held when the frame arrived. A uniform frame comes
        // through the smoothing unchanged.
        row.set(model);
        EXPECT_EQ(document::FormatTemperatureCsv(document::CopyExportTemperatures(model)),
                  Repeat(Line(row.value), kImageHeight));
    }

    // Without an image every value is 0; a value that is not finite shows as "--".
    EXPECT_EQ(document::FormatTemperatureCsv(document::CopyExportTemperatures(cIRKetra())),
              Repeat(Line("0.000"), kImageHeight));
    document::TemperatureGrid grid{};
    grid[0] = std::numeric_limits<float>::quiet_NaN();
    // Infinity gets the same dashes as NaN and its minus sign is dropped.
    grid[1] = -std::numeric_limits<float>::infinity();
    EXPECT_EQ(document::FormatTemperatureCsv(grid).substr(0, 20), "--, --, 0.000, 0.000");
}

TEST(TemperatureCsv, ADecimalPointUnderAGermanLocale)
{
    // The string is copied because a later setlocale call may overwrite the buffer that the
    // returned pointer refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // A failed setlocale leaves the locale as it was, so the skip has nothing to restore.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no de_DE.UTF-8 locale (scripts/setup installs locales-all)";
    document::TemperatureGrid grid{};
    grid.fill(36.9f);
    const std::string text = document::FormatTemperatureCsv(grid);
    // The text was made while the German locale was active; restoring at once keeps the locale
    // from leaking into later tests of the process.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(text, Repeat(Line("36.900"), kImageHeight));
}

// The members are built in the order declared: the application object comes before the document,
// which reads its settings from it during construction.
class CsvExportTest : public ::testing::Test {
protected:
    CsvExportTest()
    {
        m_App.app.SetFileDialogSink(&m_Dialogs);
        const std::vector<uint16_t> frame(kPixelCount, 3102);
        // EXPECT and not ASSERT, because a failing ASSERT returns from the function and a
        // constructor does not allow that.
        EXPECT_EQ(m_Doc.m_Image.SetFrame(frame.data()), 1);
    }
    // The application holds a plain pointer to m_Dialogs, so it is taken back before the members
    // are destroyed.
    ~CsvExportTest() override { m_App.app.SetFileDialogSink(nullptr); }

    std::vector<fw::MessageBoxRequest>& Messages() { return m_App.sink.m_Requests; }

    TestApp m_App;
    RecordingFileDialogSink m_Dialogs;
    CKetrasPCDoc m_Doc;
    TempDir m_Dir;
};

TEST_F(CsvExportTest, WritesTheFileTheOperatorChoseAndSaysSo)
{
    m_Dialogs.m_Answers = {QtPath(m_Dir.File("out.csv"))};
    m_Doc.OnFileExcelOutput();

    // The size is asserted because the next line indexes the list.
    ASSERT_EQ(m_Dialogs.m_Requests.size(), 1u);
    const fw::FileDialogRequest& request = m_Dialogs.m_Requests[0];
    EXPECT_FALSE(request.bOpen);
    EXPECT_EQ(request.title, "Excel Output");
    EXPECT_EQ(request.defaultExtension, "csv");
    EXPECT_TRUE(request.initialName.isEmpty());
    EXPECT_EQ(request.filters, (std::vector<fw::FileFilter>{{"Excel CSV (Comma delimited) (*.csv)", "*.csv"}}));
    // Only this one bit is tested; the other flags of the request are left open.
    EXPECT_TRUE(request.nFlags & fw::OFN_OVERWRITEPROMPT);

    EXPECT_EQ(ReadFile(m_Dir.File("out.csv")), Repeat(Line("37.000"), kImageHeight));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "Excel Output Complete");
    EXPECT_EQ(Messages()[0].nIcon, fw::MB_ICONINFORMATION);
    EXPECT_EQ(Messages()[0].nButtons, fw::MB_OK);
}

TEST_F(CsvExportTest, ACancelledDialogWritesNothing)
{
    // No answer is queued, which the recording sink treats as a cancelled dialog.
    m_Doc.OnFileExcelOutput();
    EXPECT_EQ(m_Dialogs.m_Requests.size(), 1u);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(fs::is_empty(m_Dir.Path()));
}

TEST_F(CsvExportTest, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    // Both temporary streams close at the end of their statement, so the contents are on disk
    // before the export runs.
    std::ofstream(m_Dir.File("plain")) << "a file, not a folder";
    std::ofstream(m_Dir.File("old.csv")) << "old content";
    // The full text is 47 lines of 377 bytes, 17719 in all, so a limit of 4096 stops the write
    // partway. In the second row "plain" is a regular file, so nothing can be created beneath it.
    struct Row {
        const char* name;
        const char* target;
        bool bLimit;
    } rows[] = {{"a full disk", "old.csv", true}, {"a path under a regular file", "plain/x.csv", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one document and one message list, so the previous row's failure has to
        // go first.
        Messages().clear();
        m_Dialogs.m_Answers = {QtPath(m_Dir.File(row.target))};
        {
            // The inner scope confines the limit to the export; it is gone before the checks run.
            std::optional<FileSizeLimit> limit;
            if (row.bLimit) {
                limit.emplace(4096);
                // If the limit could not be set, the export would succeed and the row would prove
                // nothing about a full disk.
                ASSERT_TRUE(limit->IsSet());
            }
            m_Doc.OnFileExcelOutput();
        }
        ASSERT_EQ(Messages().size(), 1u) << "the failure only, no completion message";
        EXPECT_EQ(Messages()[0].nIcon, fw::MB_ICONSTOP);
        // Only the beginning is compared, so a reason after the path may vary with the system.
        EXPECT_TRUE(Messages()[0].text.startsWith("Error writing file\n\n" + QtPath(m_Dir.File(row.target))));
        EXPECT_EQ(ReadFile(m_Dir.File("old.csv")), "old content");
        EXPECT_EQ(ReadFile(m_Dir.File("plain")), "a file, not a folder");
    }
}

} // namespace
