// File Open of the application: the dialog it asks, the set it opens into the one document and the
// caption it writes; a cancelled dialog and a set that cannot be opened change nothing.
#include "app/CKetrasPCApp.h"
#include "app/CMainFrame.h"
#include "display/CKetrasPCView.h"
#include "document/CKetrasPCDoc.h"
#include "platform/framework/CSingleDocTemplate.h"
#include "platform/framework/FrameworkIds.h"
#include "res/ResourceIds.h"
#include "tests/document/DocumentSupport.h"
#include "tests/support/RecordingFileDialogSink.h"
#include "tools/imager_sim/Scene.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The end of the window title: with Door.bmp open the whole title is "Door.bmp - " followed by
// this text.
const QString kCaption = QStringLiteral("Halvex Ketra Series Fever Screening");

// An ASSERT in a helper leaves only the helper, so when SetFrame refuses the frame no file is
// written and the calling test carries on without it.
void WriteRecord(const std::filesystem::path& path, const sim::SceneOptions& scene)
{
    cIRKetra model;
    const std::vector<uint16_t> frame = sim::ToModelOrder(sim::MakeScene(scene));
    ASSERT_EQ(model.SetFrame(frame.data()), 1);
    const std::vector<uint8_t> record = model.BuildRecord();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the application opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
}

class FileOpenTest : public ::testing::Test {
protected:
    // ASSERT cannot be used in a constructor, so each test checks m_pDoc itself before it goes on.
    // The empty path stands for a new, unnamed document.
    FileOpenTest()
    {
        m_App.app.SetFileDialogSink(&m_Dialogs);
        m_App.app.AddDocTemplate(std::make_unique<fw::CSingleDocTemplate>(
            res::IDR_MAINFRAME, fw::RuntimeClasses<CKetrasPCDoc, CMainFrame, CKetrasPCView>()));
        m_pDoc = dynamic_cast<CKetrasPCDoc*>(m_App.app.OpenDocumentFile(QString()));
    }
    // m_Dialogs is declared after m_App and so destroyed before it; taking the sink away here
    // keeps the application from holding a pointer to a dead object.
    ~FileOpenTest() override
    {
        m_App.app.ExitInstance();
        m_App.app.SetFileDialogSink(nullptr);
    }

    QString Title() const { return m_App.app.m_pMainWnd->windowTitle(); }

    test::TestApp m_App;
    RecordingFileDialogSink m_Dialogs;
    CKetrasPCDoc* m_pDoc = nullptr;
    TempDir m_Dir;
};

TEST_F(FileOpenTest, OpensTheChosenSetAndNamesItInTheCaption)
{
    ASSERT_NE(m_pDoc, nullptr);
    EXPECT_TRUE(m_App.app.HasCommandHandler(fw::ID_FILE_OPEN));
    // Only the .ktf exists on disk. The dialog answers with the .bmp name, so the image has to
    // come from the record that shares its base name.
    WriteRecord(m_Dir.File("Door.ktf"), {38.1, 20, 20});
    m_Dialogs.m_Answers = {QtPath(m_Dir.File("Door.bmp"))};
    m_App.app.OnFileOpen();

    ASSERT_EQ(m_Dialogs.m_Requests.size(), 1u);
    const fw::FileDialogRequest& request = m_Dialogs.m_Requests[0];
    EXPECT_TRUE(request.bOpen);
    EXPECT_EQ(request.nViewCommand, fw::VIEW_THUMBNAILS);
    EXPECT_EQ(request.title, "Open");
    EXPECT_EQ(request.defaultExtension, "bmp");
    EXPECT_EQ(request.filters, (std::vector<fw::FileFilter>{{"Ketra Series (*.bmp)", "*.bmp"}}));

    EXPECT_TRUE(m_pDoc->m_Image.IsValid());
    EXPECT_EQ(m_pDoc->m_strImagePath, QtPath(m_Dir.File("Door.bmp")));
    EXPECT_EQ(Title(), "Door.bmp - " + kCaption);
    EXPECT_TRUE(m_App.sink.m_Requests.empty());
}

TEST_F(FileOpenTest, ACancelledDialogOrARefusedSetChangesNothing)
{
    ASSERT_NE(m_pDoc, nullptr);
    WriteRecord(m_Dir.File("Door.ktf"), {38.1, 20, 20});
    m_Dialogs.m_Answers = {QtPath(m_Dir.File("Door.bmp"))};
    m_App.app.OnFileOpen();
    const auto image = m_pDoc->m_Image.GetSmoothed();
    const QString title = Title();

    // The one queued answer went to the first open, so this dialog has none to give.
    m_App.app.OnFileOpen(); // cancelled
    EXPECT_EQ(Title(), title);
    EXPECT_TRUE(m_App.sink.m_Requests.empty());

    // The text is no record, so the open must fail with one message. Image, path and caption still
    // have to be Door's: code that cleared the document before it had read the record would fail
    // the checks below.
    std::ofstream(m_Dir.File("Bad.ktf")) << "not a record";
    m_Dialogs.m_Answers = {QtPath(m_Dir.File("Bad.bmp"))};
    m_App.app.OnFileOpen();
    ASSERT_EQ(m_App.sink.m_Requests.size(), 1u);
    EXPECT_EQ(m_App.sink.m_Requests[0].text, "Error opening file");
    EXPECT_EQ(Title(), title);
    EXPECT_EQ(m_pDoc->m_Image.GetSmoothed(), image);
    EXPECT_EQ(m_pDoc->m_strImagePath, QtPath(m_Dir.File("Door.bmp")));
}

} // namespace
