// The image display's setters and its paint: picture, alarm, cursors.
#include "display/cArrayDisplay.h"

#include "model/ImageGeometry.h"
#include "model/cIRKetra.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/SysColours.h"

namespace {

// The busy flag is cleared however Draw ends, so one failure never freezes the pane.
class BusyScope {
public:
    explicit BusyScope(uint8_t& rbBusy) : m_rbBusy(rbBusy) { m_rbBusy = 1; }
    ~BusyScope() { m_rbBusy = 0; }
    // A copy would clear the flag at its own end while the first scope was still drawing.
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    uint8_t& m_rbBusy;
};

bool IsScaleFactor(int32_t nFactor)
{
    return nFactor == 1 || nFactor == 2 || nFactor == 4 || nFactor == 8;
}

} // namespace

cArrayDisplay::cArrayDisplay()
{
    m_LabelFont.SetFaceName(L"Arial");
    m_LabelFont.SetBold(true);
    m_LabelFont.SetHeight(m_nLabelHeight);
}

cArrayDisplay::~cArrayDisplay() = default;

// A null image is ignored and the former one stays attached. The span is taken from the image,
// replacing one set earlier through SetSpan. The image is used in place, not copied, so it must
// stay alive while attached.
void cArrayDisplay::AttachImage(cIRKetra* pImage)
{
    if (pImage == nullptr)
        return;
    m_pImage = pImage;
    m_nSpanLow = pImage->m_nSpanLow;
    m_nSpanHigh = pImage->m_nSpanHigh;
    // Makes the picture valid before the first render, as Draw requires: a factor of 4 gives 188 x
    // 188. Draw replaces it with one of the fixed display size.
    const int nSize = m_nInterpolation * kImageWidth;
    m_Picture.Create(nSize, nSize);
    m_lDirty.store(1);
    Redraw();
}

void cArrayDisplay::SetSpan(int32_t nLow, int32_t nHigh)
{
    m_nSpanLow = nLow;
    m_nSpanHigh = nHigh;
    // Nothing is rendered here; the next Draw picks up the new span, and asking for that paint is
    // left to the caller.
    m_lDirty.exchange(1);
}

void cArrayDisplay::SetColourMap(int nPalette)
{
    cIRDisplayObject::SetColourMap(nPalette);
    m_lDirty.store(1);
}

void cArrayDisplay::SetIsothermFlags(int32_t nFlags)
{
    m_nIsothermFlags = nFlags;
    m_lDirty.exchange(1);
}

void cArrayDisplay::SetInterpolation(int32_t nFactor)
{
    // Any other factor would give no picture, or one of no size.
    if (!IsScaleFactor(nFactor))
        return;
    m_nInterpolation = nFactor;
    // While the image is being rendered it is not interpolated again; the new factor is just kept
    // for the next render.
    if (m_pImage != nullptr && !m_pImage->IsRenderBusy()) {
        m_pImage->Interpolate(kImageWidth, kImageHeight, nFactor);
        m_lDirty.store(1);
    }
    Redraw();
}

void cArrayDisplay::MarkDirty()
{
    // Set before Redraw, so that the paint it leads to finds the picture stale.
    m_lDirty.store(1);
    Redraw();
}

Bitmap* cArrayDisplay::GetBitmap(fw::CDC* pDC, int cx, int cy)
{
    if (m_bBusy != 0)
        return cIRDisplayObject::GetBitmap(pDC, cx, cy);
    m_Bitmap.SetSize(cx, cy);
    m_Bitmap.Create(pDC);
    return &m_Bitmap;
}

bool cArrayDisplay::Draw(fw::CDC* pDC)
{
    if (m_bBusy != 0)
        return false;
    const BusyScope busy(m_bBusy);

    const int w = m_rcBounds.Width();
    const int h = m_rcBounds.Height();
    if (m_pImage == nullptr || !m_Picture.IsValid() || m_nWidth < 10 || m_nHeight < 10 || m_pDoc == nullptr) {
        pDC->FillSolidRect(0, 0, w, h, fw::GetSysColor(fw::COLOR_BTNFACE));
        // No image shown, so no alarm: a sound still playing ends.
        StopAlarmSound();
        return true;
    }

    if (m_lDirty.load() != 0 || m_pImage->m_nOrientation != m_nLastOrientation) {
        m_nLastOrientation = m_pImage->m_nOrientation;
        const bool bPicture = m_pImage->Render(kImageWidth, kImageHeight, m_nInterpolation, m_nSpanLow, m_nSpanHigh,
                                               m_nIsothermFlags, m_Rendered) &&
                              cIRKetra::ScaleToDisplay(m_nInterpolation, m_Rendered, m_Scaled);
        // No frame, or one refused: a black picture.
        m_Picture.Create(kDisplaySize, kDisplaySize,
                         bPicture ? std::span<const uint8_t>(m_Scaled) : std::span<const uint8_t>());
    }

    // A picture that could not be made is not stretched: the pane keeps its background.
    if (!m_Picture.IsValid()) {
        pDC->FillSolidRect(0, 0, w, h, m_crBackground);
    } else {
        const fw::BITMAPINFOHEADER* pHeader = m_Picture.GetHeader();
        pDC->SetStretchBltMode(fw::COLORONCOLOR);
        pDC->SetBrushOrg(0, 0);
        pDC->StretchDIBits(0, 0, w, h, 0, 0, pHeader->biWidth, pHeader->biHeight, m_Picture.GetBits(), pHeader,
                           fw::DIB_RGB_COLORS, fw::SRCCOPY);
    }

    DrawAlarm(pDC);
    DrawCursors(pDC);
    m_lDirty.exchange(0);
    return true;
}
