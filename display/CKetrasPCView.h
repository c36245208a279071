// The main window's view, for now only as much as the imager link needs: the request timer and the
// frame timer. The program's view with its panes, layout and redraw timer replaces this file.
#pragma once

#include "platform/framework/CView.h"

class CKetrasPCDoc;

class CKetrasPCView : public fw::CView {
public:
    CKetrasPCDoc* GetDocument() const;

    // Starts the frame timer (every call).
    void OnInitialUpdate() override;
    // TIMER_SEND_THERMAL: one request, and the timer stops once the port is closed.
    // TIMER_FRAME_READY: a frame the worker flagged refreshes the document.
    void OnTimer(uint32_t nID) override;
};
