#include "display/cObjectViewer.h"

#include "display/cVisibleObject.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/SysColours.h"
#include "platform/gdi/WindowMessages.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>
#include <QtDebug>
#include <algorithm>
#include <exception>

namespace {

// Shift with the left button held gives MK_LBUTTON | MK_SHIFT. The flags are the state that Qt
// reports with the event, not which button caused it; the handlers take that from button().
uint32_t KeyStateFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    uint32_t nFlags = 0;
    if (buttons & Qt::LeftButton)
        nFlags |= fw::MK_LBUTTON;
    if (buttons & Qt::RightButton)
        nFlags |= fw::MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        nFlags |= fw::MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        nFlags |= fw::MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        nFlags |= fw::MK_CONTROL;
    return nFlags;
}

// The key code of a key, 0 for a key the objects have no code for.
uint32_t KeyCode(int nKey)
{
    if ((nKey >= Qt::Key_A && nKey <= Qt::Key_Z) || (nKey >= Qt::Key_0 && nKey <= Qt::Key_9))
        return static_cast<uint32_t>(nKey); // the same codes
    switch (nKey) {
    case Qt::Key_Backspace: return fw::VK_BACK;
    case Qt::Key_Tab: return fw::VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return fw::VK_RETURN;
    case Qt::Key_Escape: return fw::VK_ESCAPE;
    case Qt::Key_Space: return fw::VK_SPACE;
    case Qt::Key_Left: return fw::VK_LEFT;
    case Qt::Key_Up: return fw::VK_UP;
    case Qt::Key_Right: return fw::VK_RIGHT;
    case Qt::Key_Down: return fw::VK_DOWN;
    case Qt::Key_Delete: return fw::VK_DELETE;
    default: return 0;
    }
}

} // namespace

cObjectViewer::cObjectViewer(QWidget* pParent)
    : QWidget(pParent), m_penHighlight(fw::PS_SOLID, 1, fw::GetSysColor(fw::COLOR_BTNHIGHLIGHT)),
      m_penLight(fw::PS_SOLID, 1, fw::GetSysColor(fw::COLOR_3DLIGHT)),
      m_penShadow(fw::PS_SOLID, 1, fw::GetSysColor(fw::COLOR_BTNSHADOW)),
      m_penDarkShadow(fw::PS_SOLID, 1, fw::GetSysColor(fw::COLOR_3DDKSHADOW))
{
    // Every move reaches the object, with or without a button held, as window messages do.
    setMouseTracking(true);
    // The viewer paints every pixel of itself (the object, the frame, the parent's background in the
    // rest), so nothing is painted beneath it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cObjectViewer::~cObjectViewer()
{
    // The object can outlive the viewer, so it must not keep a destroyed window as its owner.
    if (m_pObject != nullptr)
        m_pObject->SetOwner(nullptr);
    m_pObject = nullptr;
}

bool cObjectViewer::Create(const QString& /*strTitle*/, uint32_t dwStyle, const fw::CRect& rect, QWidget* pParent,
                           uint32_t /*nID*/, cVisibleObject* pObject)
{
    // Qt hides a widget when its parent changes, and the geometry is relative to the parent. So
    // the parent comes first and the visibility last.
    setParent(pParent);
    setGeometry(fw::ToQRect(rect));
    setVisible((dwStyle & fw::WS_VISIBLE) != 0);
    // A null object leaves one that is already attached in place, whereas SetObject(nullptr)
    // detaches it.
    if (pObject != nullptr)
        SetObject(pObject);
    return true;
}

fw::CRect cObjectViewer::ObjectBounds() const
{
    // A 200 by 120 window at (100, 50) with border 4 gives an area of 192 by 112 that starts at
    // (104, 54).
    fw::CRect rc = fw::FromQRect(geometry());
    rc.DeflateRect(m_nBorder, m_nBorder);
    return rc;
}

void cObjectViewer::SetObject(cVisibleObject* pObject)
{
    // Released before the new object is attached, so that setting the same object again still ends
    // with this viewer as its owner.
    if (m_pObject != nullptr)
        m_pObject->SetOwner(nullptr);
    m_pObject = pObject;
    if (pObject != nullptr) {
        pObject->SetOwner(this);
        fw::CRect rc = ObjectBounds();
        // The object may choose another size than the one offered; the window itself keeps its
        // size. In an area {4, 4, 204, 104} an object that chooses 160 by 90 gets top 104 - 90 =
        // 14 and right 4 + 160 = 164.
        const fw::CSize size = pObject->AdjustSize(rc.Width(), rc.Height(), fw::WMSZ_RIGHT);
        rc.top = rc.bottom - size.cy;
        rc.right = rc.left + size.cx;
        pObject->SetBounds(rc);
    }
    update();
}

// Changes the border only. Bounds already given to the object stay as they are until the next
// SetObject, MoveWindow, resize or move, so choose the border before attaching the object.
void cObjectViewer::SetSunkenBorder(bool bSunken)
{
    if (bSunken) {
        m_bSunken = true;
        m_nBorder = 4;
    } else {
        m_nBorder = 0;
    }
}

void cObjectViewer::MoveWindow(int x, int y, int nWidth, int nHeight, bool bRepaint)
{
    setGeometry(x, y, nWidth, nHeight);
    // On a visible child window setGeometry has already run the resize and move handlers, which
    // hand the object the full area. The adjusted bounds set below come later and replace them.
    if (m_pObject != nullptr) {
        fw::CRect rc = ObjectBounds();
        const fw::CSize size = m_pObject->AdjustSize(rc.Width(), rc.Height(), fw::WMSZ_BOTTOM);
        rc.right = rc.left + size.cx;
        rc.bottom = rc.top + size.cy;
        m_pObject->SetBounds(rc);
    }
    if (bRepaint)
        update();
}

void cObjectViewer::MoveWindow(const fw::CRect& rect, bool bRepaint)
{
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), bRepaint);
}

void cObjectViewer::Update()
{
    UpdateObjectArea();
}

void cObjectViewer::UpdateObjectArea()
{
    // The frame and the background beside the object change only with the window's size or
    // palette, on which Qt repaints the whole window itself.
    const QRect area = ObjectArea();
    if (area.isEmpty())
        update();
    else
        update(area);
}

void cObjectViewer::SetPointerShape(fw::PointerShape shape)
{
    setCursor(fw::ToQtCursor(shape));
}

fw::CPoint cObjectViewer::MapFromParent(fw::CPoint pt) const
{
    return fw::FromQPoint(mapFromParent(fw::ToQPoint(pt)));
}

fw::CPoint cObjectViewer::MapFromGlobal(fw::CPoint pt) const
{
    return fw::FromQPoint(mapFromGlobal(fw::ToQPoint(pt)));
}

void cObjectViewer::ForgetObject(const cVisibleObject* pObject)
{
    // The comparison keeps an object that is no longer hosted from detaching its successor.
    // Nothing is called on the object here, so it may already be in destruction.
    if (pObject != nullptr && pObject == m_pObject) {
        m_pObject = nullptr;
        update();
    }
}

void cObjectViewer::paintEvent(QPaintEvent* pEvent)
{
    QPainter painter(this);
    fw::CDC dc(&painter, {width(), height()}, &m_WindowCopy);
    const QRect area = ObjectArea();
    const QRegion& region = pEvent->region();
    // A paint of part of the object shows only that part of its state; a failed one shows none.
    const bool bWholeObject = area.isEmpty() || (QRegion(area) - region).isEmpty();
    const auto tPaint = std::chrono::steady_clock::now();
    const bool bBeyondObject = area.isEmpty() || !(region - area).isEmpty();
    if (bBeyondObject)
        FillUndrawn(painter, area);
    bool bPainted = true;
    if (m_pObject != nullptr) {
        // Nothing may leave an event handler; a failed paint leaves the area as it was.
        try {
            m_pObject->Paint(&dc);
        } catch (const std::exception& e) {
            bPainted = false;
            qWarning("A pane could not be drawn: %s", e.what());
        } catch (...) {
            bPainted = false;
            qWarning("A pane could not be drawn");
        }
    }
    if (bWholeObject && bPainted)
        m_tLastPaint = tPaint;
    if (bBeyondObject && DrawsFrame())
        DrawFrame(dc);
}

QRect cObjectViewer::ObjectArea() const
{
    if (m_pObject == nullptr)
        return {};
    const fw::CRect rcBounds = m_pObject->GetBounds();
    if (rcBounds.Width() < 1 || rcBounds.Height() < 1)
        return {};
    const fw::CPoint pt = MapFromParent(rcBounds.TopLeft());
    return fw::ToQRect({pt.x, pt.y, pt.x + rcBounds.Width(), pt.y + rcBounds.Height()}).intersected(rect());
}

bool cObjectViewer::DrawsFrame() const
{
    return m_bSunken && m_nBorder >= 2;
}

// What neither the object nor the frame paints shows the background of the parent, as on a window
// that does not paint beneath itself.
void cObjectViewer::FillUndrawn(QPainter& painter, const QRect& objectArea) const
{
    QRegion undrawn(rect());
    undrawn -= objectArea;
    if (DrawsFrame()) {
        const QRect outer = rect().adjusted(m_nBorder - 2, m_nBorder - 2, 2 - m_nBorder, 2 - m_nBorder);
        undrawn -= QRegion(outer).subtracted(outer.adjusted(2, 2, -2, -2));
    }
    if (undrawn.isEmpty())
        return;
    const QWidget* pBackground = parentWidget();
    while (pBackground != nullptr && !pBackground->autoFillBackground() && !pBackground->isWindow())
        pBackground = pBackground->parentWidget();
    const QBrush brush = pBackground != nullptr ? pBackground->palette().brush(pBackground->backgroundRole())
                                                : palette().brush(QPalette::Window);
    for (const QRect& r : undrawn)
        painter.fillRect(r, brush);
}

// Two rings just outside the object's area: dark shadow and shadow on the top and the left, light
// and highlight on the bottom and the right. Each line leaves out its end point.
void cObjectViewer::DrawFrame(fw::CDC& dc) const
{
    // For a 100 by 60 window with border 4 the object covers columns 4 to 95 and rows 4 to 55. The
    // inner ring lies on columns 3 and 96 and rows 3 and 56, the outer one on columns 2 and 97 and
    // rows 2 and 57.
    const int R = width();
    const int B = height();
    const int b = m_nBorder;
    const fw::CPen* pOld = dc.SelectObject(&m_penDarkShadow);
    dc.MoveTo(R - b, b - 1);
    dc.LineTo(b - 1, b - 1);
    dc.LineTo(b - 1, B - b);
    dc.SelectObject(&m_penLight);
    dc.LineTo(R - b, B - b);
    // Ends at row b - 2, one past the inner ring, because the outer ring's first line starts from
    // that point.
    dc.LineTo(R - b, b - 2);
    dc.SelectObject(&m_penShadow);
    dc.LineTo(b - 2, b - 2);
    dc.LineTo(b - 2, B - b + 1);
    dc.SelectObject(&m_penHighlight);
    dc.LineTo(R - b + 1, B - b + 1);
    dc.LineTo(R - b + 1, b - 3);
    dc.SelectObject(pOld);
}

void cObjectViewer::RefitObject()
{
    // Without a parent the geometry would be in screen coordinates, so the bounds are left alone.
    // Unlike SetObject and MoveWindow, this gives the object the whole area without asking
    // AdjustSize.
    if (m_pObject == nullptr || parentWidget() == nullptr)
        return;
    m_pObject->SetBounds(ObjectBounds());
}

void cObjectViewer::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    if (m_pObject == nullptr || parentWidget() == nullptr)
        return;
    // The bounds are set first, so OnSize finds them up to date. The size passed to it is the
    // whole window's, border included.
    RefitObject();
    m_pObject->OnSize(fw::SIZE_RESTORED, width(), height());
    parentWidget()->update();
}

void cObjectViewer::moveEvent(QMoveEvent* pEvent)
{
    QWidget::moveEvent(pEvent);
    if (m_pObject == nullptr || parentWidget() == nullptr)
        return;
    // The reverse order of resizeEvent: OnMove runs while the object still has its old bounds.
    m_pObject->OnMove(x(), y());
    RefitObject();
    parentWidget()->update();
}

void cObjectViewer::mousePressEvent(QMouseEvent* pEvent)
{
    pEvent->accept();
    if (m_pObject == nullptr)
        return;
    const fw::CPoint pt = fw::ViewerToObject(fw::FromQPoint(pEvent->position().toPoint()), m_nBorder);
    const uint32_t nFlags = KeyStateFlags(pEvent->buttons(), pEvent->modifiers());
    if (pEvent->button() == Qt::LeftButton)
        m_pObject->OnLButtonDown(nFlags, pt.x, pt.y);
    else if (pEvent->button() == Qt::RightButton)
        m_pObject->OnRButtonDown(nFlags, pt.x, pt.y);
}

void cObjectViewer::mouseReleaseEvent(QMouseEvent* pEvent)
{
    pEvent->accept();
    const QPoint pos = pEvent->position().toPoint();
    // Released outside: the window under the pointer would have had it, not this one.
    if (m_pObject == nullptr || !rect().contains(pos))
        return;
    const fw::CPoint pt = fw::ViewerToObject(fw::FromQPoint(pos), m_nBorder);
    // On a release buttons() no longer holds the released button, so a left release normally
    // arrives without MK_LBUTTON.
    const uint32_t nFlags = KeyStateFlags(pEvent->buttons(), pEvent->modifiers());
    if (pEvent->button() == Qt::LeftButton)
        m_pObject->OnLButtonUp(nFlags, pt.x, pt.y);
    else if (pEvent->button() == Qt::RightButton)
        m_pObject->OnRButtonUp(nFlags, pt.x, pt.y);
}

// The second press of a double click: a double click alone, never another press. A right double
// click gives nothing.
void cObjectViewer::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    pEvent->accept();
    if (m_pObject == nullptr || pEvent->button() != Qt::LeftButton)
        return;
    const fw::CPoint pt = fw::ViewerToObject(fw::FromQPoint(pEvent->position().toPoint()), m_nBorder);
    m_pObject->OnLButtonDblClk(KeyStateFlags(pEvent->buttons(), pEvent->modifiers()), pt.x, pt.y);
}

void cObjectViewer::mouseMoveEvent(QMouseEvent* pEvent)
{
    pEvent->accept();
    const QPoint pos = pEvent->position().toPoint();
    // Qt keeps sending moves outside while a button is held; the pointer has left the window.
    if (!rect().contains(pos)) {
        DeliverLeave();
        return;
    }
    if (m_pObject != nullptr) {
        const fw::CPoint pt = fw::ViewerToObject(fw::FromQPoint(pos), m_nBorder);
        m_pObject->OnMouseMove(KeyStateFlags(pEvent->buttons(), pEvent->modifiers()), pt.x, pt.y);
    }
    m_bTrackingLeave = true;
}

void cObjectViewer::leaveEvent(QEvent* pEvent)
{
    QWidget::leaveEvent(pEvent);
    DeliverLeave();
}

void cObjectViewer::DeliverLeave()
{
    // One exit can arrive twice: from a move outside during a drag, then from Qt's own leave
    // event. The first call clears the flag and the second returns here; the next move inside sets
    // it again.
    if (!m_bTrackingLeave)
        return;
    m_bTrackingLeave = false;
    if (m_pObject != nullptr)
        m_pObject->OnMouseLeave();
}

void cObjectViewer::wheelEvent(QWheelEvent* pEvent)
{
    pEvent->accept(); // the parent never sees it
    if (m_pObject == nullptr)
        return;
    // This position is on the screen, while the other mouse handlers start from one in the window.
    const fw::CPoint pt = fw::ViewerToObject(fw::FromQPoint(pEvent->globalPosition().toPoint()), m_nBorder);
    // Clamped because the cast to 16 bits would wrap: 40000 would become -25536 and reverse the
    // direction.
    const int nDelta = std::clamp(pEvent->angleDelta().y(), -32768, 32767);
    m_pObject->OnMouseWheel(KeyStateFlags(pEvent->buttons(), pEvent->modifiers()), static_cast<int16_t>(nDelta), pt.x,
                            pt.y);
}

void cObjectViewer::keyPressEvent(QKeyEvent* pEvent)
{
    const uint32_t nKey = KeyCode(pEvent->key());
    // A key without a code goes to QWidget, which lets it travel on to the parent. A key with a
    // code is consumed even when no object is attached.
    if (nKey == 0) {
        QWidget::keyPressEvent(pEvent);
        return;
    }
    pEvent->accept();
    if (m_pObject != nullptr)
        m_pObject->OnKeyDown(nKey, 1, 0);
}
