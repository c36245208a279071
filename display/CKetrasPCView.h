// The main window's view, for now only as much as the imager link and the live image need: the
// request and frame timers, and the image display in one viewer filling the view. The program's
// view with its panes, layout and redraw timer replaces this file.
#pragma once

#include "display/cObjectViewer.h"

#include "platform/framework/CView.h"

class CKetrasPCDoc;

class CKetrasPCView : public fw::CView {
public:
    CKetrasPCView();

    CKetrasPCDoc* GetDocument() const;

    // Hosts the image display (first call) and starts the frame and redraw timers.
    void OnInitialUpdate() override;
    // Every hint but the quiet one repaints the image.
    void OnUpdate(fw::CView* pSender, int nHint) override;
    // TIMER_SEND_THERMAL: one request, and the timer stops once the port is closed.
    // TIMER_FRAME_READY: a frame the worker flagged refreshes the document.
    // TIMER_REDRAW: a span or isotherm change repaints the image.
    void OnTimer(uint32_t nID) override;

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    cObjectViewer m_ImageViewer;
    bool m_bViewerCreated = false;
};
