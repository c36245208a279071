// A file dialog's filter reaches the system's dialog as one name filter "text (patterns)".
#include "platform/framework/FileDialogSink.h"

#include <gtest/gtest.h>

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
