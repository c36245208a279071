// The loader takes a language library only from the program's own folder, never by a search.
// This program has no QCoreApplication, so the program's folder is unknown unless set, and its main
// puts a folder on LD_LIBRARY_PATH (the dynamic loader reads it once, when the process starts).
#include "app/CKetrasPCApp.h"
#include "platform/resources/ResourceLibrary.h"
#include "platform/resources/ResourceSource.h"

#include "tests/support/BuildFolder.h"
#include "tests/support/QtPath.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

const QString kFileName = QStringLiteral("HVX Italian.so"); // language 4

// "HVX Italian.so" (the test library, tagged "FRENCH") in the current folder and in the first
// folder of LD_LIBRARY_PATH: a loader that searched would find it and then refuse its tag.
class SearchPathFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString library = QtPath(test::BuildFolder() / "HVX Testlang.so");
        ASSERT_TRUE(QFile::exists(library)) << library.toStdString();
        m_strSearchFolder = qEnvironmentVariable("LD_LIBRARY_PATH").section(QLatin1Char(':'), 0, 0);
        ASSERT_EQ(m_strSearchFolder.toStdString(), KETRA_LIBRARY_SEARCH_FOLDER) << "set by main";
        ASSERT_TRUE(QDir(m_strSearchFolder).exists()) << "made by main, before the process starts again";
        QFile::remove(SearchCopy());
        ASSERT_TRUE(QFile::copy(library, SearchCopy()));
        ASSERT_TRUE(QFile::copy(library, QtPath(m_CurrentFolder.File(kFileName.toStdString()))));
        m_strPreviousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QtPath(m_CurrentFolder.Path())));

        // The set-up is what a search would find.
        void* hFound = dlopen(kFileName.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(hFound, nullptr) << "not on the library search path: " << dlerror();
        dlclose(hFound);
        ASSERT_TRUE(QFile::exists(kFileName)) << "not in the current folder";

        m_App.SetMessageSink(&m_Sink);
        m_App.m_hExeResources = fw::GetResourceHandle();
    }

    void TearDown() override
    {
        if (!m_strPreviousFolder.isEmpty())
            QDir::setCurrent(m_strPreviousFolder);
        QFile::remove(SearchCopy());
    }

    QString SearchCopy() const { return m_strSearchFolder + QLatin1Char('/') + kFileName; }

    void ExpectNotLoaded()
    {
        EXPECT_FALSE(m_App.LoadLanguageLibraryFor(4));
        EXPECT_EQ(m_App.m_hLanguageDll, nullptr);
        ASSERT_EQ(m_Sink.m_Requests.size(), 1u);
        EXPECT_EQ(m_Sink.m_Requests[0].text, "Error loading:\nHVX Italian.so");
        EXPECT_EQ(m_Sink.m_Requests[0].nIcon, fw::MB_ICONSTOP);
        EXPECT_EQ(m_Sink.m_Requests[0].nButtons, fw::MB_OKCANCEL);
    }

    TempDir m_CurrentFolder;
    QString m_strSearchFolder;
    QString m_strPreviousFolder;
    RecordingMessageSink m_Sink;
    CKetrasPCApp m_App;
};

} // namespace

TEST_F(SearchPathFixture, ALibraryOutsideTheProgramsFolderIsNotLoaded)
{
    TempDir programFolder;
    m_App.SetProgramFolder(QtPath(programFolder.Path()));
    ExpectNotLoaded();
}

TEST_F(SearchPathFixture, WithoutAKnownProgramFolderNothingIsLoaded)
{
    ASSERT_TRUE(m_App.GetProgramFolder().isEmpty()) << "no QCoreApplication, no folder set";
    ExpectNotLoaded();
}

TEST_F(SearchPathFixture, TheResourceLibraryTakesOnlyAFullPath)
{
    QString strError;
    EXPECT_EQ(fw::ResourceLibrary::Load(kFileName, &strError), nullptr);
    EXPECT_FALSE(strError.isEmpty());
    EXPECT_EQ(fw::ResourceLibrary::Load(QStringLiteral("./") + kFileName), nullptr);
    EXPECT_NE(fw::ResourceLibrary::Load(QtPath(m_CurrentFolder.File(kFileName.toStdString()))), nullptr)
        << "the same file by full path";
}

// Puts the search folder first on LD_LIBRARY_PATH and starts this program again with it, unless it is
// there already, so the tests see the same search path however the program is started.
int main(int argc, char** argv)
{
    const std::string folder = KETRA_LIBRARY_SEARCH_FOLDER;
    const char* pCurrent = std::getenv("LD_LIBRARY_PATH");
    const std::string current = pCurrent != nullptr ? pCurrent : "";
    if (current.substr(0, current.find(':')) != folder) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        const std::string path = current.empty() ? folder : folder + ":" + current;
        setenv("LD_LIBRARY_PATH", path.c_str(), 1);
        execv("/proc/self/exe", argv);
        std::perror("cannot start again with LD_LIBRARY_PATH set");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
