// Reaching the application services: code below the application object calls them without a check, so
// without an application object (or with one that is not the program's) the program stops with a message
// instead of reading through a null pointer.
#include "platform/framework/CWinApp.h"
#include "res/AppServices.h"
#include "res/ProgramResources.h"

#include <gtest/gtest.h>

TEST(AppServicesDeathTest, WithoutTheProgramsApplicationObjectTheProgramStopsWithAMessage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_EQ(fw::AfxGetApp(), nullptr);
    EXPECT_DEATH(res::GetAppServices(), "GetAppServices: there is no application object");

    const fw::CWinApp plainApp(res::ProgramResources());
    ASSERT_EQ(fw::AfxGetApp(), &plainApp);
    EXPECT_DEATH(res::GetAppServices(), "GetAppServices: there is no application object");
}
