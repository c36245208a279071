// The document's measurement cursors, hover point and display unit, and the refresh after a new image.
#include "document/CKetrasPCDoc.h"

#include "document/ViewIds.h"
#include "res/AppServices.h"
#include "res/StringIds.h"

#include <algorithm>

namespace {

constexpr int kImageCentre = 23;

const char* UnitText(uint8_t nUnits)
{
    switch (nUnits) {
    case 0: return "\u00B0C";
    case 1: return "\u00B0F";
    default: return "K";
    }
}

// A stored cursor column or row outside the image is taken as the centre (the image is square).
int32_t PositionOrCentre(int32_t n)
{
    return n >= 0 && n < kImageWidth ? n : kImageCentre;
}

} // namespace

bool CKetrasPCDoc::HasImage() const
{
    return m_Image.IsValid();
}

void CKetrasPCDoc::InitCursors()
{
    const res::AppServices& app = *res::GetAppServices();
    const QString strReference = app.LoadResString(res::IDS_CURSOR_REFERENCE);
    for (S_CursorInfo& cursor : m_Cursors) {
        cursor.shown = true;
        cursor.marker = false;
        cursor.name = strReference;
        cursor.x = PositionOrCentre(app.m_nRefXPos);
        cursor.y = PositionOrCentre(app.m_nRefYPos);
        cursor.temperature = 0.0;
        cursor.emissivity = 100;
    }
    S_CursorInfo& cold = m_Cursors[kColdCursor];
    cold.shown = false;
    cold.marker = false;
    cold.name = app.LoadResString(res::IDS_CURSOR_COLD);
    S_CursorInfo& maxTemp = m_Cursors[kMaxTempCursor];
    maxTemp.shown = true;
    maxTemp.marker = true;
    maxTemp.name = app.LoadResString(res::IDS_CURSOR_MAX_TEMP);
}

S_CursorInfo* CKetrasPCDoc::GetCursor(int i)
{
    return i >= 0 && i < kCursorCount ? &m_Cursors[static_cast<std::size_t>(i)] : nullptr;
}

const S_CursorInfo* CKetrasPCDoc::GetCursor(int i) const
{
    return i >= 0 && i < kCursorCount ? &m_Cursors[static_cast<std::size_t>(i)] : nullptr;
}

void CKetrasPCDoc::UpdateCursorTemps()
{
    // All cursors read one frame.
    const auto lock = m_Image.LockImage();
    if (!HasImage())
        return;
    for (S_CursorInfo& cursor : m_Cursors) {
        if (cursor.shown) {
            cursor.temperature = m_Image.TempAtStored(cursor.x, cursor.y); // 0 off the image
            cursor.emissivity = m_Image.m_nEmissivity;
        } else {
            cursor.temperature = 0.0;
            cursor.x = 0;
            cursor.y = 0;
        }
    }
}

void CKetrasPCDoc::SetHoverPoint(int x, int y)
{
    m_nHoverX = x;
    m_nHoverY = y;
    m_bHoverValid = true;
}

void CKetrasPCDoc::ClearHoverPoint()
{
    m_nHoverX = 0;
    m_nHoverY = 0;
    m_bHoverValid = false;
}

bool CKetrasPCDoc::GetHoverPoint(int& x, int& y) const
{
    x = m_nHoverX;
    y = m_nHoverY;
    return m_bHoverValid;
}

bool CKetrasPCDoc::GetHoverTemperature(double& t) const
{
    const auto lock = m_Image.LockImage();
    if (!HasImage())
        return false;
    if (!m_bHoverValid || !IsImagePixel(m_nHoverX, m_nHoverY)) {
        t = 0.0;
        return false;
    }
    t = m_Image.TempAtStored(m_nHoverX, m_nHoverY);
    return true;
}

void CKetrasPCDoc::SetUnits(int nUnits)
{
    // A unit other than 0, 1 or 2 reaches the model as it is; the model converts it as kelvin.
    const auto nUnit = static_cast<uint8_t>(nUnits);
    m_Image.m_strUnitText = UnitText(nUnit);
    m_Image.m_nUnits = nUnit;
    m_pDisplays->SyncSpan();
    UpdateCursorTemps();
    UpdateAllViews(nullptr, HINT_ALL);
}

void CKetrasPCDoc::ApplyMarkersToCursors()
{
    const int nMarkers = std::min<int>(m_Image.m_nMarkerCount, kCursorCount);
    for (int i = 0; i < nMarkers; ++i) {
        // The model keeps 46 minus the row.
        const int32_t x = m_Image.m_aMarkerX[static_cast<std::size_t>(i)];
        const int32_t y = kImageHeight - 1 - m_Image.m_aMarkerY[static_cast<std::size_t>(i)];
        if (!IsImagePixel(x, y))
            continue;
        S_CursorInfo& cursor = m_Cursors[static_cast<std::size_t>(i)];
        cursor.shown = true;
        cursor.x = x;
        cursor.y = y;
        cursor.emissivity = m_Image.m_nEmissivity;
    }
}

void CKetrasPCDoc::RefreshFromImage()
{
    {
        // The positions, the temperatures and the unit come from one frame. The lock is let go before the
        // display objects and the views are called.
        const auto lock = m_Image.LockImage();
        if (!HasImage())
            return;
        const model::HotCold hotCold = m_Image.GetHotCold();
        m_Cursors[kColdCursor].x = hotCold.nColdX;
        m_Cursors[kColdCursor].y = hotCold.nColdY;
        m_Cursors[kMaxTempCursor].x = hotCold.nHotX;
        m_Cursors[kMaxTempCursor].y = hotCold.nHotY;
        m_Image.m_strUnitText = UnitText(m_Image.m_nUnits);
        UpdateCursorTemps();
    }
    m_pDisplays->AttachImage(&m_Image, m_nIsothermMode);
    if (m_bContAutoSpan) {
        int32_t nLow = 0;
        int32_t nHigh = 0;
        m_Image.GetAutoSpan(nLow, nHigh);
        SetSpan(nLow, nHigh);
    }
    UpdateAllViews(nullptr, HINT_ALL);
}
