#include "display/cVisibleObject.h"

#include "platform/gdi/CDC.h"

cVisibleObject::~cVisibleObject()
{
    if (m_pOwner != nullptr)
        m_pOwner->ForgetObject(this);
}

bool cVisibleObject::HookA(int32_t /*nArg*/)
{
    return true;
}

bool cVisibleObject::HookB(int32_t /*nArg1*/, int32_t /*nArg2*/)
{
    return true;
}

void cVisibleObject::HookC() {}

void cVisibleObject::HookD(int32_t /*nArg1*/, int32_t /*nArg2*/) {}

void cVisibleObject::OnSize(uint32_t /*nType*/, int /*cx*/, int /*cy*/) {}

void cVisibleObject::Paint(fw::CDC* pDC)
{
    const int w = m_rcBounds.Width();
    const int h = m_rcBounds.Height();
    if (w < 1 || h < 1)
        return;
    // The owner's window context comes from the owner's paint; without it there is nothing to draw on.
    if (pDC == nullptr || m_pOwner == nullptr)
        return;
    Bitmap* pBitmap = GetBitmap(pDC, w, h);
    if (pBitmap == nullptr)
        return;

    // The back buffer is published to the draw steps for this paint only, also when one throws.
    struct PaintBitmapScope {
        Bitmap*& rpBitmap;
        ~PaintBitmapScope() { rpBitmap = nullptr; }
    } scope{m_pPaintBitmap};
    m_pPaintBitmap = pBitmap;
    DoDrawBackground(pBitmap);

    fw::CDC memDC;
    memDC.CreateCompatibleDC(pDC);
    const fw::CPoint ptDest = m_pOwner->MapFromParent(m_rcBounds.TopLeft());
    memDC.SelectBitmap(pBitmap->GetHandle());
    DoDraw(&memDC);
    if (pBitmap->HasPixels())
        pDC->BitBlt(ptDest.x, ptDest.y, w, h, &memDC, 0, 0, fw::SRCCOPY);
    else
        pDC->FillSolidRect(ptDest.x, ptDest.y, w, h, m_crBackground); // no pixels: the plain background
}

void cVisibleObject::OnMove(int /*x*/, int /*y*/) {}

void cVisibleObject::MarkForRebuild()
{
    m_bRebuild = true;
}

void cVisibleObject::SetOwner(display::ObjectOwner* pOwner)
{
    m_pOwner = pOwner;
    if (pOwner == nullptr)
        m_rcBounds = {};
}

fw::CRect cVisibleObject::GetBounds() const
{
    return m_rcBounds;
}

void cVisibleObject::SetBounds(const fw::CRect& rc)
{
    m_rcBounds = rc;
}

void cVisibleObject::SetVisible(bool bVisible)
{
    m_bVisible = bVisible;
}

bool cVisibleObject::IsVisible() const
{
    return m_bVisible;
}

bool cVisibleObject::HasBounds() const
{
    return !m_rcBounds.IsRectNull();
}

void cVisibleObject::Redraw()
{
    if (m_pOwner != nullptr)
        m_pOwner->Update();
}

Bitmap* cVisibleObject::GetBitmap(fw::CDC* pDC, int cx, int cy)
{
    m_Bitmap.SetSize(cx, cy);
    m_Bitmap.Create(pDC);
    m_Bitmap.FillRect({0, cy - 1, cx - 1, 0}, m_crBackground);
    return &m_Bitmap;
}

bool cVisibleObject::DrawBackground(Bitmap* /*pBitmap*/)
{
    return true;
}

bool cVisibleObject::Draw(fw::CDC* /*pDC*/)
{
    return true;
}

bool cVisibleObject::DrawOverlay(fw::CDC* /*pDC*/)
{
    return true;
}

bool cVisibleObject::DoDrawBackground(Bitmap* pBitmap)
{
    if (pBitmap == nullptr)
        return false;
    return DrawBackground(pBitmap);
}

bool cVisibleObject::DoDraw(fw::CDC* pDC)
{
    if (pDC == nullptr)
        return false;
    Draw(pDC);
    return DrawOverlay(pDC);
}

int cVisibleObject::OnLButtonDown(uint32_t /*nFlags*/, int /*x*/, int /*y*/)
{
    return 0;
}

int cVisibleObject::OnLButtonUp(uint32_t /*nFlags*/, int /*x*/, int /*y*/)
{
    return 0;
}

int cVisibleObject::OnLButtonDblClk(uint32_t /*nFlags*/, int /*x*/, int /*y*/)
{
    return 0;
}

int cVisibleObject::OnRButtonDown(uint32_t /*nFlags*/, int /*x*/, int /*y*/)
{
    return 0;
}

int cVisibleObject::OnRButtonUp(uint32_t /*nFlags*/, int /*x*/, int /*y*/)
{
    return 0;
}

int cVisibleObject::OnMouseMove(uint32_t /*nFlags*/, int /*x*/, int /*y*/)
{
    return 0;
}

int cVisibleObject::OnMouseLeave()
{
    return 0;
}

int cVisibleObject::OnMouseWheel(uint32_t /*nFlags*/, int16_t /*zDelta*/, int x, int y)
{
    if (m_pOwner != nullptr) {
        const fw::CPoint ptClient = m_pOwner->MapFromGlobal({x, y});
        (void)ptClient; // the wheel has no effect
    }
    return 0;
}

int cVisibleObject::OnKeyDown(uint32_t /*nChar*/, uint32_t /*nRepCnt*/, uint32_t /*nFlags*/)
{
    return 0;
}

fw::CSize cVisibleObject::AdjustSize(int cx, int cy, uint32_t /*nSide*/)
{
    return {cx, cy};
}
