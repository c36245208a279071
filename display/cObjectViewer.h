// The child window that hosts one display object: it keeps the object's bounds equal to the window
// less its border, forwards paint, size, move, mouse, leave and keys to it, and draws a sunken frame
// in the border. The mouse behaves as on a window that never captures it: a drag ends when the
// pointer leaves the window, and a release outside is not seen.
#pragma once

#include "display/ObjectOwner.h"

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Geometry.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <chrono>
#include <cstdint>

class QPainter;
class cVisibleObject;

namespace fw {
class CDC;
}

class cObjectViewer : public QWidget, public display::ObjectOwner {
public:
    explicit cObjectViewer(QWidget* pParent = nullptr);
    ~cObjectViewer() override;

    // Places the window in the parent (the title is not used; WS_VISIBLE shows it) and attaches the
    // object when one is given.
    bool Create(const QString& strTitle, uint32_t dwStyle, const fw::CRect& rect, QWidget* pParent, uint32_t nID,
                cVisibleObject* pObject);
    // Detaches the hosted object and attaches this one (null: none), keeping its bottom-left corner
    // while the object chooses its size.
    void SetObject(cVisibleObject* pObject);
    cVisibleObject* GetObject() const { return m_pObject; }
    // True: the sunken frame in a 4-pixel border; false: no border (the flag stays as it was).
    void SetSunkenBorder(bool bSunken);
    // When the last paint of the object's whole area that did not fail began; the epoch before the
    // first.
    std::chrono::steady_clock::time_point GetLastPaintTime() const { return m_tLastPaint; }
    // Repaints the object's area (the whole window when the object paints none).
    void UpdateObjectArea();
    // Moves the window, then fits the object again keeping its top-left corner.
    void MoveWindow(int x, int y, int nWidth, int nHeight, bool bRepaint = true);
    void MoveWindow(const fw::CRect& rect, bool bRepaint = true);

    // ObjectOwner
    void Update() override;
    void SetPointerShape(fw::PointerShape shape) override;
    fw::CPoint MapFromParent(fw::CPoint pt) const override;
    fw::CPoint MapFromGlobal(fw::CPoint pt) const override;
    void ForgetObject(const cVisibleObject* pObject) override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    // The window's rectangle in the parent's client coordinates less the border.
    fw::CRect ObjectBounds() const;
    void RefitObject();
    void DrawFrame(fw::CDC& dc) const;
    bool DrawsFrame() const;
    // The part of the window the object paints: empty without an object or bounds.
    QRect ObjectArea() const;
    void FillUndrawn(QPainter& painter, const QRect& objectArea) const;
    // Ends a leave that is due: once per stay of the pointer in the window.
    void DeliverLeave();

    cVisibleObject* m_pObject = nullptr; // not owned
    int m_nBorder = 4;
    bool m_bTrackingLeave = false; // the pointer is in the window and the object will hear of its leave
    bool m_bSunken = false;
    std::chrono::steady_clock::time_point m_tLastPaint;
    QImage m_WindowCopy; // the object's back buffer in the window's format, kept between paints
    fw::CPen m_penHighlight;
    fw::CPen m_penLight;
    fw::CPen m_penShadow;
    fw::CPen m_penDarkShadow;
};
