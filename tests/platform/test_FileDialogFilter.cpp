// A file dialog's filter reaches the system's dialog as one name filter "text (patterns)", and the
// framework's filter strings as the pairs they list.
#include "platform/framework/FileDialogSink.h"

#include <QStringList>
#include <gtest/gtest.h>

// The patterns are added in brackets unless the text already ends with them. "Excel CSV (Comma
// delimited)" ends in brackets too, but not with its pattern, so "(*.csv)" is still added.
// Semicolons between patterns become single blanks, and an empty pattern gives an empty filter
// whatever the text is.
TEST(FileDialogFilter, TextAndPatternsMakeOneNameFilter)
{
    const struct {
        const char* text;
        const char* pattern;
        const char* expected;
    } rows[] = {
        {"Ketra Series (*.bmp)", "*.bmp", "Ketra Series (*.bmp)"},
        {"Bitmap file(*.bmp)", "*.bmp", "Bitmap file(*.bmp)"},
        {"Excel CSV (Comma delimited)", "*.csv", "Excel CSV (Comma delimited) (*.csv)"},
        {"Sound", "*.wav", "Sound (*.wav)"},
        {"Images", "*.bmp;*.ktf", "Images (*.bmp *.ktf)"},
        {"Images (*.bmp *.ktf)", "*.bmp; *.ktf", "Images (*.bmp *.ktf)"},
        {"", "*.wav", "(*.wav)"},
        {"No pattern", "", ""},
        {"", "", ""},
    };
    for (const auto& row : rows) {
        const fw::FileFilter filter{QString::fromUtf8(row.text), QString::fromUtf8(row.pattern)};
        EXPECT_EQ(fw::NameFilterOf(filter).toStdString(), row.expected) << row.text << " / " << row.pattern;
    }
}

// Texts and patterns alternate between bars. The closing "||" may be missing, as in the third row,
// and adds no empty pair when it is there; an empty string gives no pairs at all.
TEST(FileDialogFilters, TheFrameworksFilterStringsAsQtShowsThem)
{
    struct Row {
        const char* filterString;
        std::vector<fw::FileFilter> pairs;
        QStringList shown;
    } rows[] = {
        {"Excel CSV (Comma delimited) (*.csv)|*.csv||",
         {{"Excel CSV (Comma delimited) (*.csv)", "*.csv"}},
         {"Excel CSV (Comma delimited) (*.csv)"}},
        {"Ketra Series (*.bmp)|*.bmp||", {{"Ketra Series (*.bmp)", "*.bmp"}}, {"Ketra Series (*.bmp)"}},
        {"Bitmap file(*.bmp)|*.bmp", {{"Bitmap file(*.bmp)", "*.bmp"}}, {"Bitmap file(*.bmp)"}},
        {"Pictures|*.bmp;*.png|All|*.*||",
         {{"Pictures", "*.bmp;*.png"}, {"All", "*.*"}},
         {"Pictures (*.bmp *.png)", "All (*.*)"}},
        {"", {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.filterString);
        const std::vector<fw::FileFilter> pairs = fw::ParseFilterString(QString::fromUtf8(row.filterString));
        EXPECT_EQ(pairs, row.pairs);
        // Takes the parsed pairs on through NameFilterOf, so "Pictures" with "*.bmp;*.png" has to
        // come out as "Pictures (*.bmp *.png)".
        QStringList shown;
        for (const fw::FileFilter& filter : pairs)
            shown << fw::NameFilterOf(filter);
        EXPECT_EQ(shown, row.shown);
    }
}
