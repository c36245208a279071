// The document's commands that open dialogs, in the program as start-up puts it together.
#include "app/CKetrasPCApp.h"
#include "dialogs/cLanguageDlg.h"
#include "dialogs/cPropertiesDlg.h"
#include "document/CKetrasPCDoc.h"
#include "model/ImageGeometry.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CSingleDocTemplate.h"
#include "res/CommandIds.h"

#include "tests/support/QtPath.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class DocumentDialogsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_App.SetMessageSink(&m_Sink);
        m_App.SetProfileRoot(QtPath(m_Root.Path()));
        m_App.SetArguments({});
        ASSERT_TRUE(m_App.InitInstance());
        m_pDoc = dynamic_cast<CKetrasPCDoc*>(m_App.GetDocTemplate()->GetDocument());
        ASSERT_NE(m_pDoc, nullptr);
    }
    void TearDown() override { m_App.ExitInstance(); }

    // Runs the command as a menu item does; true when it showed a Dialog modally (closed again as
    // Escape does).
    template <class Dialog>
    bool ShowsModally(uint32_t nID)
    {
        bool bShown = false;
        QTimer::singleShot(0, [&bShown] {
            QWidget* pModal = QApplication::activeModalWidget();
            bShown = dynamic_cast<Dialog*>(pModal) != nullptr;
            if (auto* pDialog = qobject_cast<QDialog*>(pModal))
                pDialog->reject();
        });
        m_App.m_pMainWnd->OnCommand(nID);
        // When nothing was shown, the check above has still to run.
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
        return bShown;
    }

    TempDir m_Root;
    RecordingMessageSink m_Sink;
    CKetrasPCApp m_App;
    CKetrasPCDoc* m_pDoc = nullptr;
};

} // namespace

TEST_F(DocumentDialogsFixture, ToolsLanguageShowsTheLanguageDialog)
{
    EXPECT_TRUE(ShowsModally<cLanguageDlg>(res::ID_TOOLS_LANGUAGE));
    EXPECT_EQ(m_App.GetLanguageSetting(), -1) << "Escape stores nothing";
}

TEST_F(DocumentDialogsFixture, FilePropertiesShowsThePropertiesOnlyWithAnImage)
{
    EXPECT_FALSE(ShowsModally<cPropertiesDlg>(res::ID_FILE_PROPERTIES));
    const std::vector<uint16_t> frame(kPixelCount, 3002);
    ASSERT_EQ(m_pDoc->m_Image.SetFrame(frame.data()), 1);
    EXPECT_TRUE(ShowsModally<cPropertiesDlg>(res::ID_FILE_PROPERTIES));
}
