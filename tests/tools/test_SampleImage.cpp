// The sample image set: written by the sample-image maker, opened by the program's document, with the
// fever spot as the hottest place of the image; the maker's command line.
#include "document/CKetrasPCDoc.h"
#include "tests/document/DocumentSupport.h"
#include "tests/support/BuildFolder.h"
#include "tools/sample_image/FaceScene.h"
#include "tools/sample_image/SampleSet.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

// The whole way from writer to document: the scene's fever spot is written to disk, the document
// is given only the picture's path, and the hottest pixel it reports must be the one the scene was
// made with.
TEST(SampleImage, TheDocumentOpensTheSampleAndFindsTheFeverSpot)
{
    test::TestApp app;
    QString strPicture;
    QString strError;
    const QString strFolder = QtPath(app.root.File("samples"));
    // ASSERT rather than EXPECT, since everything below reads these files; the writer's own
    // message explains the failure.
    ASSERT_TRUE(sample::WriteSampleSet(strFolder, &strPicture, &strError)) << strError.toStdString();
    EXPECT_EQ(strPicture, strFolder + "/face.bmp");
    // This overload of file_size throws when the file is absent, so a missing record also fails
    // the test.
    EXPECT_EQ(std::filesystem::file_size(app.root.File("samples/face.ktf")), cIRKetra::kRecordSize);
    // An image that cannot be read has size 0 × 0, so this also shows that the bitmap loads.
    EXPECT_EQ(QImage(strPicture, "BMP").size(), QSize(376, 376));

    CKetrasPCDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(strPicture));
    const model::HotCold hotCold = doc.m_Image.GetHotCold();
    EXPECT_EQ(hotCold.nHotX, sample::kFeverX);
    EXPECT_EQ(hotCold.nHotY, sample::kFeverY);
    EXPECT_NEAR(doc.m_Image.TempAt(hotCold.nHotX, hotCold.nHotY, 1.0f), sample::kFeverCelsius, 0.05);
    EXPECT_EQ(doc.GetCursor(CKetrasPCDoc::kMaxTempCursor)->x, sample::kFeverX);
    EXPECT_TRUE(app.sink.m_Requests.empty());
}

// Each case blocks one step by putting the wrong kind of entry at a needed name. Permissions play
// no part, so the failures also happen when the tests run as root.
TEST(SampleImage, AFailureNamesTheFolderOrFileItHappenedTo)
{
    test::TestApp app;
    // A folder that cannot be made: its parent is a file.
    const std::filesystem::path blocker = app.root.File("blocker");
    // The temporary stream is destroyed at the end of the statement, so the file is on disk and
    // closed before it is used.
    std::ofstream(blocker) << "x";
    // A record that cannot be written: a folder holds its name.
    const std::filesystem::path taken = app.root.File("taken");
    // This makes "taken" as well, so the folder step has nothing to trip over and the failure
    // falls on the record.
    std::filesystem::create_directories(taken / "face.ktf");
    const struct {
        QString strFolder;
        QString strNamed;
    } cases[] = {
        {QtPath(blocker / "samples"), QtPath(blocker / "samples")},
        {QtPath(taken), QtPath(taken / "face.ktf")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strFolder.toStdString());
        QString strPicture;
        QString strError;
        EXPECT_FALSE(sample::WriteSampleSet(c.strFolder, &strPicture, &strError));
        EXPECT_TRUE(strError.startsWith(c.strNamed + ": ")) << strError.toStdString();
    }
}

// Runs the built program as a child process, because exit code, both output streams and the
// working folder can only be judged from outside. Refused command lines must exit with 2 and leave
// the folder empty.
TEST(SampleImage, TheMakerWritesOnlyIntoTheFolderItIsGivenAndSaysHowItIsUsed)
{
    struct Row {
        QStringList arguments;
        int nExitCode;
        const char* output;  // in standard output
        const char* error;   // in standard error
        QStringList written; // what the working folder holds afterwards
    };
    // The last row pairs with the "-x" row: a leading dash makes an argument an option, but after
    // "--" the same kind of name is a folder.
    const Row rows[] = {
        {{"--help"}, 0, "usage: ketra-sample-image", "", {}},
        {{"-h"}, 0, "usage: ketra-sample-image", "", {}},
        {{"-x"}, 2, "", "unknown option -x", {}},
        {{"--force", "out"}, 2, "", "unknown option --force", {}},
        {{}, 2, "", "usage: ketra-sample-image", {}},
        {{"out", "more"}, 2, "", "usage: ketra-sample-image", {}},
        {{"out"}, 0, "out/face.bmp", "", {"out"}},
        {{"--", "-dash"}, 0, "-dash/face.bmp", "", {"-dash"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        // A new folder for each row, so that nothing written by an earlier row counts.
        TempDir dir;
        QProcess maker;
        maker.setWorkingDirectory(QtPath(dir.Path()));
        maker.start(QString::fromStdString((test::BuildFolder() / "ketra-sample-image").string()), row.arguments);
        // Also false when the program could not be started, so a missing executable stops the test
        // here.
        ASSERT_TRUE(maker.waitForFinished(30000));
        EXPECT_EQ(maker.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(maker.exitCode(), row.nExitCode);
        const QString output = QString::fromUtf8(maker.readAllStandardOutput());
        const QString error = QString::fromUtf8(maker.readAllStandardError());
        // An empty expectation: nothing at all on that stream.
        auto holds = [](const QString& stream, const char* expected) {
            return *expected == '\0' ? stream.isEmpty() : stream.contains(QLatin1String(expected));
        };
        EXPECT_TRUE(holds(output, row.output)) << output.toStdString();
        EXPECT_TRUE(holds(error, row.error)) << error.toStdString();
        // Hidden entries are listed too, so a stray dot file fails the row; "." and ".." are left
        // out because they are in every folder.
        EXPECT_EQ(QDir(QtPath(dir.Path()))
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                      .join(QLatin1Char('|'))
                      .toStdString(),
                  row.written.join(QLatin1Char('|')).toStdString());
        for (const QString& folder : row.written)
            EXPECT_TRUE(QFileInfo::exists(QtPath(dir.Path()) + "/" + folder + "/face.ktf"));
    }
}
