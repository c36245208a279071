// The main window's repaint for a new frame as the program does it: the frame timer's refresh of the
// document and the repaint it asks for, then the redraw timer's tick (the redraw flag raised by the
// frame's automatic span) and the repaint that one asks for, with every pane (image with cursors and
// alarm banner, colour bar, span selector, cursor panel) and the docked Settings sheet shown, at the
// window size the program takes on a 1280 x 1024 screen and at 1920 x 1080. Painted on Qt's offscreen
// platform; "paints" counts the panes' paints per frame.
#include <benchmark/benchmark.h>

#include "app/CKetrasPCApp.h"
#include "app/ProgramTemplate.h"
#include "display/CKetrasPCView.h"
#include "document/CKetrasPCDoc.h"
#include "document/ViewIds.h"
#include "platform/framework/CFrameWnd.h"
#include "tools/imager_sim/FrameEncoder.h"
#include "tools/imager_sim/Scene.h"

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>

#include <array>
#include <vector>

namespace {

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject {
public:
    int m_nPaints = 0;

protected:
    bool eventFilter(QObject* /*pWatched*/, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++m_nPaints;
        return false;
    }
};

void BM_WindowRepaintForANewFrame(benchmark::State& state)
{
    QTemporaryDir settings;
    CKetrasPCApp app;
    app.SetProfileRoot(settings.path());
    app.SetArguments({});
    app.SetTemplateClasses(app::ProgramTemplateClasses());
    if (!app.InitInstance()) {
        state.SkipWithError("the program did not start");
        return;
    }
    fw::CFrameWnd* pFrame = app.m_pMainWnd;
    pFrame->resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QApplication::processEvents();
    auto* pView = static_cast<CKetrasPCView*>(pFrame->GetActiveView());
    CKetrasPCDoc* pDoc = pView->GetDocument();
    pView->OnViewSpanControl(); // every pane and the sheet shown
    pView->OnViewSettings();
    QApplication::processEvents();
    PaintCounter paints;
    for (auto pane : {display::ViewPane::Image, display::ViewPane::ColourBar, display::ViewPane::Span,
                      display::ViewPane::CursorList})
        pView->GetPaneViewer(pane).installEventFilter(&paints);

    // Two scenes in turn, so every frame changes the picture.
    const std::array<std::vector<uint16_t>, 2> frames = {sim::ToModelOrder(sim::MakeScene({37.5, 23, 28})),
                                                         sim::ToModelOrder(sim::MakeScene({38.5, 20, 25}))};
    size_t nFrame = 0;
    for (auto _ : state) {
        pDoc->m_Image.SetFrame(frames[nFrame++ % frames.size()].data());
        pDoc->m_bNewFrame.store(1);
        pView->OnTimer(TIMER_FRAME_READY);
        QApplication::processEvents(); // the frame's repaint
        pView->OnTimer(TIMER_REDRAW);
        QApplication::processEvents(); // the redraw timer's
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["paints"] =
        benchmark::Counter(static_cast<double>(paints.m_nPaints), benchmark::Counter::kAvgIterations);
    app.ExitInstance();
}

} // namespace

BENCHMARK(BM_WindowRepaintForANewFrame)
    ->ArgNames({"width", "height"})
    ->Args({960, 768})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
