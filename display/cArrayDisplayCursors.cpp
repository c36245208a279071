// The image display's cursors: sensor and pane coordinates, drawing, and the mouse that hovers over
// the image, drags the Reference cursor and places it with a double click.
#include "display/cArrayDisplay.h"

#include "display/SensorGeometry.h"

#include "document/CKetrasPCDoc.h"
#include "model/ImageGeometry.h"
#include "model/cIRKetra.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/SysColours.h"
#include "res/AppServices.h"

namespace {

// The outline of crosses and label frames is black and their inner line white, so a cursor stands
// out on dark and on bright parts of the picture.
constexpr fw::COLORREF kBlack = fw::RGB(0, 0, 0);
constexpr fw::COLORREF kWhite = fw::RGB(255, 255, 255);
constexpr double kLabelWash = 0.6;

} // namespace

void cArrayDisplay::SensorToPane(double x, double y, int* px, int* py) const
{
    if (m_pImage == nullptr)
        return;
    // The helper writes through references, so once an image is attached neither px nor py may be
    // null. The same holds for both PaneToSensor forms below.
    display::SensorToPane(m_pImage->m_nOrientation, m_nWidth, m_nHeight, x, y, *px, *py);
}

void cArrayDisplay::PaneToSensor(int px, int py, double* x, double* y) const
{
    if (m_pImage == nullptr)
        return;
    display::PaneToSensor(m_pImage->m_nOrientation, m_nWidth, m_nHeight, px, py, *x, *y);
}

void cArrayDisplay::PaneToSensor(int px, int py, int* x, int* y) const
{
    if (m_pImage == nullptr)
        return;
    display::PaneToSensor(m_pImage->m_nOrientation, m_nWidth, m_nHeight, px, py, *x, *y);
}

void cArrayDisplay::DrawCursors(fw::CDC* pDC)
{
    if (m_pDoc == nullptr)
        return;
    // The brush and the pen live on this stack frame. The pen is selected into the context, so the
    // old one has to go back before the function returns.
    const fw::CBrush brush(kBlack);
    const fw::CPen pen(fw::PS_SOLID, 1, kWhite);
    const fw::CPen* pOldPen = pDC->SelectObject(&pen);
    const fw::CFont* pOldFont = pDC->SelectObject(&m_LabelFont);
    pDC->SetTextColor(fw::GetSysColor(fw::COLOR_WINDOWTEXT));
    pDC->SetBkMode(fw::TRANSPARENT);

    for (int i = 0; i < CKetrasPCDoc::kCursorCount; ++i) {
        const S_CursorInfo& cursor = *m_pDoc->GetCursor(i);
        // A position outside the image is skipped here, so the mapping below gets only real sensor
        // pixels.
        if (!cursor.shown || !cursor.marker || !IsImagePixel(cursor.x, cursor.y))
            continue;
        // An orientation outside 0..3 writes nothing: the cursor sits at the pane's corner.
        int px = 0;
        int py = 0;
        // Adding 0.5 aims at the middle of the sensor pixel, not its edge: column 12 covers 12 to
        // 13 and is mapped from 12.5.
        SensorToPane(cursor.x + 0.5, cursor.y + 0.5, &px, &py);

        fw::CRect rcText{0, 0, 0, 0};
        pDC->DrawText(cursor.name, &rcText, fw::DT_CALCRECT | fw::DT_CENTER);
        // Without a box the label is left out, but the cross below is still drawn.
        if (const auto box = display::LabelBox(px, py, rcText.Width(), rcText.Height(), m_nWidth)) {
            // The wash covers the box's columns left to right and its rows top to bottom - 1.
            fw::CRect rcWash = *box;
            // The wash goes straight into the back buffer, not through pDC, so the box is first
            // moved from pane to window position and then to bitmap coordinates. It comes before
            // the text, which it would otherwise pale. With no paint bitmap the label has only its
            // text and frame.
            rcWash.OffsetRect(m_rcPane.left, m_rcPane.top);
            ToBitmapCoords(&rcWash);
            rcWash.top -= 1;
            if (m_pPaintBitmap != nullptr)
                m_pPaintBitmap->BlendRect(rcWash, kWhite, kLabelWash);
            fw::CRect rcLabel = *box;
            pDC->DrawText(cursor.name, &rcLabel, fw::DT_CENTER);
            fw::CRect rcFrame = *box;
            // One column more on each side keeps the frame's upright edges off the text; its top
            // and bottom edges stay on the box's own rows.
            rcFrame.InflateRect(1, 0);
            pDC->FrameRect(rcFrame, &brush);
        }

        // A white cross 18 pixels long with a black outline.
        pDC->FrameRect({px - 1, py - 10, px + 2, py + 10}, &brush);
        pDC->FrameRect({px - 10, py - 1, px + 10, py + 2}, &brush);
        // LineTo leaves out its end point. For py = 100 the white line fills rows 91 to 108, just
        // inside the black frame, which covers rows 90 to 109.
        pDC->MoveTo(px, py - 9);
        pDC->LineTo(px, py + 9);
        pDC->MoveTo(px - 9, py);
        pDC->LineTo(px + 9, py);
    }

    pDC->SelectObject(pOldFont);
    pDC->SelectObject(pOldPen);
}

void cArrayDisplay::UpdateHoverCursor(int sx, int sy)
{
    if (m_pDoc == nullptr)
        return;
    const S_CursorInfo& reference = *m_pDoc->GetCursor(CKetrasPCDoc::kReferenceCursor);
    const HoverState nState =
        reference.shown && reference.marker && reference.x == sx && reference.y == sy ? HOVER_REFERENCE : HOVER_IMAGE;
    if (nState == m_nHoverState)
        return;
    if (m_pOwner != nullptr)
        m_pOwner->SetPointerShape(nState == HOVER_REFERENCE ? m_hHandCursor : m_hCrossCursor);
    m_nHoverState = nState;
}

bool cArrayDisplay::InPane(int x, int y) const
{
    // The far edges are outside: in a pane 640 wide, x = 639 is in and 640 is not. A pane of size
    // 0 holds no point.
    return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight;
}

void cArrayDisplay::PlaceReference(int sx, int sy)
{
    // The document is not checked here; both callers do so first.
    S_CursorInfo& reference = *m_pDoc->GetCursor(CKetrasPCDoc::kReferenceCursor);
    reference.x = sx;
    reference.y = sy;
    res::AppServices* pServices = res::GetAppServices();
    pServices->m_nRefXPos = sx;
    pServices->m_nRefYPos = sy;
}

int cArrayDisplay::OnMouseMove(uint32_t /*nFlags*/, int x, int y)
{
    if (!InPane(x, y) || m_pDoc == nullptr || m_pImage == nullptr)
        return 0;
    int sx = 0;
    int sy = 0;
    PaneToSensor(x, y, &sx, &sy);
    m_pDoc->SetHoverPoint(sx, sy);
    // The hover state is not updated during a drag. It still tells where the drag began, even when
    // the pointer has already left the Reference's pixel.
    if (m_bDragging != 0) {
        // Only a drag that began on the Reference moves it, on every move.
        if (m_nHoverState == HOVER_REFERENCE) {
            PlaceReference(sx, sy);
            m_pDoc->RefreshDisplays();
            m_pDoc->SetModifiedFlag(true);
        }
        return 1;
    }
    UpdateHoverCursor(sx, sy);
    return 1;
}

int cArrayDisplay::OnLButtonDown(uint32_t /*nFlags*/, int x, int y)
{
    if (!InPane(x, y) || m_pDoc == nullptr)
        return 0;
    // The hover state left by the last move decides, not the position of this press. A press on
    // the plain image counts as handled but starts no drag.
    if (m_nHoverState == HOVER_IMAGE)
        return 1;
    m_bDragging = 1;
    return 1;
}

int cArrayDisplay::OnLButtonUp(uint32_t /*nFlags*/, int /*x*/, int /*y*/)
{
    // The position is not looked at, so a release outside the pane ends the drag too.
    if (m_bDragging == 0)
        return 0;
    m_bDragging = 0;
    return 1;
}

int cArrayDisplay::OnLButtonDblClk(uint32_t /*nFlags*/, int x, int y)
{
    if (m_pDoc == nullptr || m_pImage == nullptr || !InPane(x, y))
        return 0;
    int sx = 0;
    int sy = 0;
    PaneToSensor(x, y, &sx, &sy);
    S_CursorInfo& reference = *m_pDoc->GetCursor(CKetrasPCDoc::kReferenceCursor);
    // A hidden Reference does not count as being there, so a double click on its old pixel places
    // and shows it again.
    const bool bThere = reference.shown && reference.x == sx && reference.y == sy;
    if (!bThere && reference.marker) {
        PlaceReference(sx, sy);
        // Only a double click takes over the image's emissivity; a drag changes the position
        // alone.
        reference.emissivity = m_pImage->m_nEmissivity;
        m_pDoc->SetModifiedFlag(true);
        m_pDoc->ShowReferenceCursor(true);
    }
    // The Reference may now lie under a pointer that has not moved, so the shape is chosen again
    // without waiting for a move.
    UpdateHoverCursor(sx, sy);
    m_pDoc->RefreshDisplays();
    return 1;
}

int cArrayDisplay::OnMouseLeave()
{
    if (m_pOwner != nullptr)
        m_pOwner->SetPointerShape(m_hArrowCursor);
    // UpdateHoverCursor acts only on a change of state. Without this reset, a pointer that comes
    // back to the same state would keep the arrow.
    m_nHoverState = HOVER_NONE;
    int nResult = 0;
    if (m_bDragging != 0) {
        m_bDragging = 0;
        Redraw();
        nResult = 1;
    }
    if (m_pDoc != nullptr)
        m_pDoc->ClearHoverPoint();
    return nResult;
}
