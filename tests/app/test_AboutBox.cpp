/*
 * Checks the About box in two ways: its texts under three language choices, and the way to it
 * through the main window's last menu. Opening the box holds up the test until it closes, so
 * ReadAndCloseAboutBox has to be called first. Its queued callback runs in the box's own event
 * loop, copies what is on screen into a Shown and closes the box. The test then resumes and
 * compares that copy.
 */
#include "app/CAboutDlg.h"
#include "app/CKetrasPCApp.h"
#include "platform/framework/ActionCmdUI.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/resources/ResourceSource.h"
#include "res/ProgramResources.h"

#include "tests/support/BuildFolder.h"
#include "tests/support/QtPath.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// What the About box showed while it was open.
struct Shown {
    // Stays false when the callback finds no About box; the other fields then still hold their
    // defaults.
    bool bOpen = false;
    std::string caption, product, okText;
    std::vector<std::string> lines; // every text label, in template order
    QSize pictureSize;
    bool bProductFits = false; // the product line is not cut off
    const fw::ResourceModule* pSourceWhileOpen = nullptr;
};

// Reads the About box once it is up, then closes it with Escape.
void ReadAndCloseAboutBox(Shown& shown)
{
    // A zero timer fires only once events are processed, here inside the modal box. The lambda
    // keeps a reference, so the caller's Shown must outlive it.
    QTimer::singleShot(0, [&shown] {
        auto* pDlg = dynamic_cast<CAboutDlg*>(QApplication::activeModalWidget());
        if (pDlg == nullptr)
            return;
        shown.bOpen = true;
        shown.caption = pDlg->windowTitle().toStdString();
        shown.product = pDlg->GetDlgItemText(2057).toStdString();
        const QWidget* pProduct = pDlg->GetDlgItem(2057);
        shown.bProductFits =
            pProduct->fontMetrics().horizontalAdvance(pDlg->GetDlgItemText(2057)) <= pProduct->contentsRect().width();
        shown.okText = pDlg->GetDlgItemText(fw::IDOK).toStdString();
        // The picture is a label too; leaving it out of lines makes an index there count text
        // labels only.
        for (QLabel* pLabel : pDlg->findChildren<QLabel*>()) {
            if (!pLabel->pixmap().isNull())
                shown.pictureSize = pLabel->pixmap().size();
            else
                shown.lines.push_back(pLabel->text().toStdString());
        }
        shown.pSourceWhileOpen = fw::GetResourceHandle();
        static_cast<QDialog*>(pDlg)->reject(); // as Escape does
    });
}

} // namespace

TEST(AboutBox, CaptionProductLineAndButtonComeFromTheCurrentStrings)
{
    // Row 8 is English as well, but its product line ends in "Imager" instead of "Fever
    // Screening", so falling back to the program's own strings would fail there too.
    const struct {
        int nLanguage; // 0: the program's own strings
        const char* caption;
        const char* product;
        const char* okText;
    } cases[] = {
        {0, "About Halvex Ketra Series Fever Screening", "Halvex Ketra Series Fever Screening", "OK"},
        {1, "Info zu Halvex Ketra Imager-Serie", "HVXKetra Serie Analyse-Software", "OK"},
        {8, "About Halvex Ketra Series Imager", "Halvex Ketra Series Imager", "OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nLanguage);
        CKetrasPCApp app;
        RecordingMessageSink sink;
        app.SetMessageSink(&sink);
        app.SetProgramFolder(QtPath(test::BuildFolder()));
        // Taken before UseLanguageResources, while the program's own resources are still current.
        app.m_hExeResources = fw::GetResourceHandle();
        ASSERT_TRUE(app.LoadLanguageLibraryFor(c.nLanguage));
        app.UseLanguageResources(); // as at the end of start-up
        // Read after the switch, so the last check can tell whether the command put the same
        // source back.
        const fw::ResourceModule* pCurrent = fw::GetResourceHandle();

        Shown shown;
        ReadAndCloseAboutBox(shown);
        ASSERT_TRUE(app.DispatchCommand(fw::ID_APP_ABOUT));
        ASSERT_TRUE(shown.bOpen);
        EXPECT_EQ(shown.caption, c.caption);
        EXPECT_EQ(shown.product, c.product);
        EXPECT_EQ(shown.okText, c.okText);
        EXPECT_TRUE(shown.bProductFits);
        EXPECT_EQ(shown.lines.at(1), "Version 1.0.0.0") << "the version line is the template's";
        EXPECT_EQ(shown.pictureSize, QSize(200, 70)) << "bitmap 150";
        EXPECT_EQ(shown.pSourceWhileOpen, &res::ProgramResources()) << "the template is the program's own";
        EXPECT_EQ(fw::GetResourceHandle(), pCurrent) << "the library is current again afterwards";
    }
}

TEST(AboutBox, HelpAboutIsEnabledInTheMainWindowAndOpensTheBox)
{
    // Declared before the app, so the folder is removed only after the app is destroyed.
    TempDir root;
    RecordingMessageSink sink;
    CKetrasPCApp app;
    app.SetMessageSink(&sink);
    app.SetProfileRoot(QtPath(root.Path()));
    app.SetArguments({});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_NE(app.m_pMainWnd, nullptr);

    QMenu* pHelp = app.m_pMainWnd->menuBar()->actions().last()->menu();
    ASSERT_NE(pHelp, nullptr);
    // The menu is never popped up here, so the signal that precedes showing is sent by hand before
    // the enabled state is read.
    emit pHelp->aboutToShow();
    QAction* pAbout = pHelp->actions().last();
    ASSERT_EQ(fw::CommandIdOf(pAbout), fw::ID_APP_ABOUT);
    EXPECT_TRUE(pAbout->isEnabled());

    Shown shown;
    ReadAndCloseAboutBox(shown);
    pAbout->trigger();
    EXPECT_TRUE(shown.bOpen);
    EXPECT_EQ(shown.caption, "About Halvex Ketra Series Fever Screening");
    app.ExitInstance();
}
