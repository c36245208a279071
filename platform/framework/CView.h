// The view base: a widget attached to one document, updated by it, with window timers by id.
#pragma once

#include "platform/framework/CCmdTarget.h"
#include "platform/framework/WindowTimers.h"

#include <QWidget>

class QPainter;

namespace fw {

class CDocument;

class CView : public QWidget, public CCmdTarget {
public:
    explicit CView(QWidget* pParent = nullptr);
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    // Called once the view is attached and its document is ready (again when the frame is
    // re-initialised). The base calls OnUpdate(nullptr, 0).
    virtual void OnInitialUpdate();
    // The document changed; the base repaints the whole view.
    virtual void OnUpdate(CView* pSender, int nHint);
    // Paints the view; the base paints nothing.
    virtual void OnDraw(QPainter& painter);

    void SetTimer(uint32_t nID, int nElapseMs) { m_Timers.SetTimer(nID, nElapseMs); }
    // Stopping a running timer is a change the frame's idle update may show.
    bool KillTimer(uint32_t nID);
    bool IsTimerRunning(uint32_t nID) const { return m_Timers.IsRunning(nID); }
    virtual void OnTimer(uint32_t /*nID*/) {}
    // Tells the view's frame that what its idle update shows may have changed.
    void NoteIdleChange();

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    friend class CDocument;

    CDocument* m_pDocument = nullptr;
    WindowTimers m_Timers;
};

} // namespace fw
