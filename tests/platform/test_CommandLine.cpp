#include "platform/framework/CCommandLineInfo.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(CommandLine, TheFirstNonOptionArgumentNamesTheFile)
{
    struct Case {
        QStringList arguments;
        bool bOpen;
        QString file;
    };
    const QString cwd = QDir::currentPath();
    const Case cases[] = {
        {{}, false, {}},
        {{"-style", "-x"}, false, {}},
        {{"/data/a.bmp"}, true, "/data/a.bmp"},
        {{"-x", "a.bmp", "b.bmp"}, true, cwd + "/a.bmp"},
        {{"--", "-dash.bmp"}, true, cwd + "/-dash.bmp"},
        {{"/data//x/../y.bmp"}, true, "/data/y.bmp"},
        {{"", "c d.bmp"}, true, cwd + "/c d.bmp"},
    };
    for (const Case& c : cases) {
        fw::CCommandLineInfo info;
        fw::ParseCommandLine(c.arguments, info);
        EXPECT_EQ(info.m_nShellCommand == fw::CCommandLineInfo::FileOpen, c.bOpen)
            << c.arguments.join(' ').toStdString();
        EXPECT_EQ(info.m_strFileName, c.file) << c.arguments.join(' ').toStdString();
    }
}
