// Test main for programs that make widgets: one QApplication on the offscreen platform, whatever the
// session's own platform is, so pictures and focus do not depend on the desktop the tests run in.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
