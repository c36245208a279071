/*
 * Checks how command line arguments are split into one file to open and a list of ignored ones.
 * The file name comes out absolute and cleaned, so the expected names start from the current
 * folder.
 */
#include "platform/framework/CCommandLineInfo.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(CommandLine, TheFirstNonOptionArgumentNamesTheFileAndTheRestAreIgnored)
{
    struct Case {
        QStringList arguments;
        bool bOpen;
        QString file;
        QStringList ignored;
    };
    const QString cwd = QDir::currentPath();
    // A leading dash makes an option, even in "-face.bmp". After "--", which is not listed as
    // ignored, such a name is a file, and so is a single "-".
    const Case cases[] = {
        {{}, false, {}, {}},
        {{"-style", "-x"}, false, {}, {"-style", "-x"}},
        {{"--help"}, false, {}, {"--help"}},
        {{"-face.bmp"}, false, {}, {"-face.bmp"}},
        {{"/data/a.bmp"}, true, "/data/a.bmp", {}},
        {{"-x", "a.bmp", "b.bmp", "-y"}, true, cwd + "/a.bmp", {"-x", "b.bmp", "-y"}},
        {{"--", "-dash.bmp"}, true, cwd + "/-dash.bmp", {}},
        {{"-"}, true, cwd + "/-", {}},
        {{"/data//x/../y.bmp"}, true, "/data/y.bmp", {}},
        {{"", "c d.bmp"}, true, cwd + "/c d.bmp", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        fw::CCommandLineInfo info;
        fw::ParseCommandLine(c.arguments, info);
        EXPECT_EQ(info.m_nShellCommand == fw::CCommandLineInfo::FileOpen, c.bOpen);
        EXPECT_EQ(info.m_strFileName, c.file);
        EXPECT_EQ(info.m_Ignored.join(' ').toStdString(), c.ignored.join(' ').toStdString());
    }
}
