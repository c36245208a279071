// The sample image set: written by the sample-image maker, opened by the program's document, with the
// fever spot as the hottest place of the image.
#include "document/CKetrasPCDoc.h"
#include "tests/document/DocumentSupport.h"
#include "tools/sample_image/FaceScene.h"
#include "tools/sample_image/SampleSet.h"

#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(SampleImage, TheDocumentOpensTheSampleAndFindsTheFeverSpot)
{
    test::TestApp app;
    QString strPicture;
    QString strError;
    const QString strFolder = QtPath(app.root.File("samples"));
    ASSERT_TRUE(sample::WriteSampleSet(strFolder, &strPicture, &strError)) << strError.toStdString();
    EXPECT_EQ(strPicture, strFolder + "/face.bmp");
    EXPECT_EQ(std::filesystem::file_size(app.root.File("samples/face.ktf")), cIRKetra::kRecordSize);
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

TEST(SampleImage, AFailureNamesTheFolderOrFileItHappenedTo)
{
    test::TestApp app;
    // A folder that cannot be made: its parent is a file.
    const std::filesystem::path blocker = app.root.File("blocker");
    std::ofstream(blocker) << "x";
    // A record that cannot be written: a folder holds its name.
    const std::filesystem::path taken = app.root.File("taken");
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
