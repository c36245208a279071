// The document's commands that open dialogs, in the program as start-up puts it together.
#include "app/CKetrasPCApp.h"
#include "dialogs/cLanguageDlg.h"
#include "document/CKetrasPCDoc.h"
#include "platform/framework/CSingleDocTemplate.h"
#include "res/CommandIds.h"

#include "tests/support/QtPath.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TempDir.h"

#include <QApplication>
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

    // Runs the command; true when it showed a Dialog modally (closed again as Escape does).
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
        EXPECT_TRUE(m_pDoc->DispatchCommand(nID));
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
