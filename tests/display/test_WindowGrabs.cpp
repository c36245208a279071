// The main window as it is painted, pixel for pixel: every pane and the Settings sheet shown, a fixed
// frame with the fever alarm holding, the Reference cursor and both isotherm bands on, grabbed at three
// window sizes and compared with the reference pictures in tests/display/grabs/.
// scripts/record-grabs records the references again (KETRA_RECORD_GRABS=1 makes this test write
// them instead of comparing).
#include "app/CKetrasPCApp.h"
#include "app/CMainFrame.h"
#include "app/ProgramTemplate.h"
#include "display/CKetrasPCView.h"
#include "document/CKetrasPCDoc.h"
#include "document/ViewIds.h"
#include "platform/framework/CStatusBar.h"
#include "platform/os/KeyLockState.h"
#include "res/CommandIds.h"
#include "tests/support/EventLoop.h"
#include "tests/support/QtPath.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TempDir.h"
#include "tools/imager_sim/FrameEncoder.h"
#include "tools/imager_sim/Scene.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct NoKeyLocks : fw::KeyLockState {
    bool IsOn(fw::KeyLock) const override { return false; }
};

QString GrabFolder()
{
    return QStringLiteral(KETRA_GRAB_FOLDER);
}

bool Recording()
{
    return qEnvironmentVariableIntValue("KETRA_RECORD_GRABS") != 0;
}

// The first pixel that differs, and how many do.
struct Difference {
    int nPixels = 0;
    QPoint first;
};

Difference Compare(const QImage& a, const QImage& b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (pA[x] == pB[x])
                continue;
            if (d.nPixels++ == 0)
                d.first = {x, y};
        }
    }
    return d;
}

class WindowGrabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_App.SetMessageSink(&m_Sink);
        m_App.SetProfileRoot(QtPath(m_Root.Path()));
        m_App.SetArguments({});
        m_App.SetTemplateClasses(app::ProgramTemplateClasses());
        ASSERT_TRUE(m_App.InitInstance());
        m_pFrame = dynamic_cast<CMainFrame*>(m_App.m_pMainWnd);
        ASSERT_NE(m_pFrame, nullptr);
        m_pFrame->SetKeyLockState(&m_KeyLocks);
        m_pView = static_cast<CKetrasPCView*>(m_pFrame->GetActiveView());
        m_pDoc = m_pView->GetDocument();
    }

    void TearDown() override
    {
        if (m_pFrame != nullptr)
            m_App.ExitInstance();
    }

    // Every pane and the sheet shown, one frame taken in as the timers do.
    void ShowWithFrame()
    {
        m_pView->OnViewSpanControl();
        m_pView->OnViewSettings();
        m_pDoc->OnViewReferenceCursor();
        m_pDoc->OnViewBlueIsotherm();
        m_pDoc->OnViewRedIsotherm();
        m_pFrame->show();
        const std::vector<uint16_t> frame = sim::ToModelOrder(sim::MakeScene({38.2, 30, 12}));
        m_pDoc->m_Image.SetFrame(frame.data());
        m_pDoc->m_bNewFrame.store(1);
        m_pView->OnTimer(TIMER_FRAME_READY);
        m_pView->OnTimer(TIMER_REDRAW);
    }

    // The window at its size, painted, with the status panes as the idle update leaves them.
    QImage Grab(QSize size)
    {
        m_pFrame->resize(size);
        const fw::CStatusBar& bar = *m_pFrame->GetStatusBar();
        const int nDiffPane = bar.CommandToIndex(res::ID_INDICATOR_ISOTHERM_DIFF);
        EXPECT_TRUE(test::RunEventLoopUntil([&] { return !bar.GetShownText(nDiffPane).isEmpty(); }));
        // No blinking text cursor in the picture.
        if (QWidget* pFocus = QApplication::focusWidget())
            pFocus->clearFocus();
        QApplication::processEvents();
        return m_pFrame->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    TempDir m_Root;
    RecordingMessageSink m_Sink;
    NoKeyLocks m_KeyLocks;
    CKetrasPCApp m_App;
    CMainFrame* m_pFrame = nullptr;
    CKetrasPCView* m_pView = nullptr;
    CKetrasPCDoc* m_pDoc = nullptr;
};

} // namespace

// A small window, the program's size on a 1280 x 1024 screen, and one maximised at 1920 x 1080 (whose
// banner font is too large for the glyph cache). One test in this order: the text's pixels depend on
// the fonts used before.
TEST_F(WindowGrabTest, TheWindowIsPaintedAsItsReferenceAtEachSize)
{
    ShowWithFrame();
    for (const QSize size : {QSize(640, 480), QSize(960, 768), QSize(1920, 1080)}) {
        const QString strName = QStringLiteral("window-%1x%2.png").arg(size.width()).arg(size.height());
        SCOPED_TRACE(strName.toStdString());
        const QImage grab = Grab(size);
        ASSERT_EQ(grab.size(), size);
        const QString strReference = GrabFolder() + QLatin1Char('/') + strName;
        if (Recording()) {
            QDir().mkpath(GrabFolder());
            EXPECT_TRUE(grab.save(strReference)) << strReference.toStdString();
            continue;
        }
        const QImage reference = QImage(strReference).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(reference.isNull()) << "no reference " << strReference.toStdString()
                                         << " (scripts/record-grabs records it)";
        ASSERT_EQ(reference.size(), size);
        const Difference d = Compare(grab, reference);
        if (d.nPixels != 0) {
            const QString strActual = QDir::tempPath() + QLatin1Char('/') + strName;
            grab.save(strActual);
            ADD_FAILURE() << d.nPixels << " pixels differ from " << strReference.toStdString() << ", the first at ("
                          << d.first.x() << ", " << d.first.y() << "); this grab is " << strActual.toStdString();
        }
    }
    if (Recording())
        GTEST_SKIP() << "recorded the references in " << GrabFolder().toStdString();
}
