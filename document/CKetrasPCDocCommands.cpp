// The document's commands (span, isotherm bands, cursors) with their update rules, and the setters
// through which the Settings page, the span selector and the image display change the span, the
// palette and the bands and tell the views what to repaint.
#include "document/CKetrasPCDoc.h"

#include "document/ViewIds.h"
#include "model/cPaletteTable.h"
#include "res/AppServices.h"
#include "res/CommandIds.h"

#include <cmath>

namespace {

// The first two are masks within m_nIsothermMode, so a mode of 3 shows both bands; the model's two
// are bit positions handed to ToggleBit. The pairs are not interchangeable, which is why
// ToggleIsotherm takes one of each.
constexpr int kBlueBit = 1;
constexpr int kRedBit = 2;
constexpr uint8_t kModelBlueBit = 6;
constexpr uint8_t kModelRedBit = 7;

// The commands that need an image; those of the file, export and copy commands are run elsewhere
// (the view's copy commands among them) but take this document's rule.
constexpr uint32_t kCommandsNeedingAnImage[] = {
    res::ID_TOOLS_RESET_ISOTHERMS, res::ID_FILE_EXCEL_OUTPUT, fw::ID_EDIT_COPY,
    res::ID_EDIT_COPY_TO_BITMAP,   fw::ID_FILE_SAVE,          fw::ID_FILE_SAVE_AS,
    res::ID_FILE_REVERT,           res::ID_FILE_PROPERTIES,
};

// Keeps the low 16 bits and reads them as signed: 40000 becomes -25536, and 65536 becomes 0.
// Values from -32768 to 32767 pass unchanged.
int16_t Low16(int32_t n)
{
    return static_cast<int16_t>(static_cast<uint16_t>(n));
}

// The middle of a band, the halved width truncated toward zero.
int32_t MidOf(int32_t nLow, int32_t nHigh)
{
    // A band of 100 to 105 gives 100 + 5 / 2 = 102. With the ends swapped it gives 105 - 2 = 103,
    // so the order of the ends can shift the result by one.
    return nLow + (nHigh - nLow) / 2;
}

} // namespace

void CKetrasPCDoc::MapDocumentCommands()
{
    MapCommand(res::ID_TOOLS_CONT_AUTO_SPAN, &CKetrasPCDoc::OnToolsContinuousAutoSpan);
    MapUpdate(res::ID_TOOLS_CONT_AUTO_SPAN, &CKetrasPCDoc::OnUpdateToolsContinuousAutoSpan);
    MapCommand(res::ID_TOOLS_SINGLE_AUTO_SPAN, &CKetrasPCDoc::OnToolsSingleAutoSpan);
    MapUpdate(res::ID_TOOLS_SINGLE_AUTO_SPAN, &CKetrasPCDoc::OnUpdateToolsSingleAutoSpan);
    // Its update rule is mapped by the loop below, through its entry in kCommandsNeedingAnImage.
    MapCommand(res::ID_TOOLS_RESET_ISOTHERMS, &CKetrasPCDoc::OnToolsResetIsotherms);
    for (uint32_t nID : kCommandsNeedingAnImage)
        MapUpdate(nID, &CKetrasPCDoc::OnUpdateNeedsImage);
    MapCommand(res::ID_VIEW_BLUE_ISOTHERM, &CKetrasPCDoc::OnViewBlueIsotherm);
    MapUpdate(res::ID_VIEW_BLUE_ISOTHERM, &CKetrasPCDoc::OnUpdateViewBlueIsotherm);
    MapCommand(res::ID_VIEW_RED_ISOTHERM, &CKetrasPCDoc::OnViewRedIsotherm);
    MapUpdate(res::ID_VIEW_RED_ISOTHERM, &CKetrasPCDoc::OnUpdateViewRedIsotherm);
    MapCommand(res::ID_VIEW_REFERENCE_CURSOR, &CKetrasPCDoc::OnViewReferenceCursor);
    MapUpdate(res::ID_VIEW_REFERENCE_CURSOR, &CKetrasPCDoc::OnUpdateViewReferenceCursor);
    MapCommand(res::ID_VIEW_MAX_TEMP_CURSOR, &CKetrasPCDoc::OnToggleColdMaxCursors);
    MapUpdate(res::ID_VIEW_MAX_TEMP_CURSOR, &CKetrasPCDoc::OnUpdateToggleColdMaxCursors);
}

// Commands

void CKetrasPCDoc::OnUpdateNeedsImage(fw::CCmdUI& cmdUI)
{
    cmdUI.Enable(m_Image.IsValid());
}

void CKetrasPCDoc::OnToolsContinuousAutoSpan()
{
    // Applied by the next frame's refresh.
    m_bContAutoSpan = !m_bContAutoSpan;
    res::GetAppServices()->m_bContAutoSpan = m_bContAutoSpan;
}

void CKetrasPCDoc::OnUpdateToolsContinuousAutoSpan(fw::CCmdUI& cmdUI)
{
    cmdUI.SetCheck(m_bContAutoSpan ? 1 : 0);
}

void CKetrasPCDoc::OnToolsSingleAutoSpan()
{
    // Without an image there is no range, and the span the operator set is kept.
    if (!m_Image.IsValid())
        return;
    int32_t nLow = 0;
    int32_t nHigh = 0;
    m_Image.GetAutoSpan(nLow, nHigh);
    SetSpan(nLow, nHigh);
    m_pDisplays->RereadSpanRange();
    UpdateAllViews(nullptr, HINT_ALL);
}

void CKetrasPCDoc::OnUpdateToolsSingleAutoSpan(fw::CCmdUI& cmdUI)
{
    // While continuous auto span is on, RefreshFromImage sets the span anew with each image, so a
    // single adjustment would not last.
    cmdUI.Enable(!m_bContAutoSpan);
}

void CKetrasPCDoc::OnToolsResetIsotherms()
{
    // Only the bands' limits are asked of the model again; m_nIsothermMode is not written here, so
    // the document's choice of shown bands stays.
    m_Image.SetAutoIsotherms(true);
    m_pDisplays->AttachArrayAndSpanImage(&m_Image);
    UpdateAllViews(nullptr, HINT_ALL);
    // OnFileRevert does nothing on an unmodified document, so this flag is what lets the operator
    // go back to the saved bands.
    SetModifiedFlag(true);
}

void CKetrasPCDoc::ToggleIsotherm(int nBit, uint8_t nModelBit)
{
    // Hiding a band keeps the other one's bit alone.
    if ((m_nIsothermMode & nBit) != 0)
        m_nIsothermMode &= (kBlueBit | kRedBit) & ~nBit;
    else
        m_nIsothermMode |= nBit;
    // The model's bit is flipped, not set from the new mode, so the two agree afterwards only if
    // they agreed before. From mode 3, hiding blue leaves 2; from mode 0, showing blue gives 1.
    m_Image.m_Flags.ToggleBit(nModelBit);
    m_pDisplays->SetSpanSelectorIsothermFlags(m_nIsothermMode);
    m_pDisplays->RedrawSpanSelector();
    RaiseRedraw();
    m_pDisplays->SetArrayIsothermFlags(m_nIsothermMode);
    res::GetAppServices()->m_nIsothermMode = m_nIsothermMode;
}

void CKetrasPCDoc::OnViewBlueIsotherm()
{
    ToggleIsotherm(kBlueBit, kModelBlueBit);
}

void CKetrasPCDoc::OnUpdateViewBlueIsotherm(fw::CCmdUI& cmdUI)
{
    cmdUI.Enable(m_Image.IsValid());
    cmdUI.SetCheck((m_nIsothermMode & kBlueBit) != 0 ? 1 : 0);
}

void CKetrasPCDoc::OnViewRedIsotherm()
{
    ToggleIsotherm(kRedBit, kModelRedBit);
}

void CKetrasPCDoc::OnUpdateViewRedIsotherm(fw::CCmdUI& cmdUI)
{
    cmdUI.Enable(m_Image.IsValid());
    cmdUI.SetCheck((m_nIsothermMode & kRedBit) != 0 ? 1 : 0);
}

void CKetrasPCDoc::OnViewReferenceCursor()
{
    // The difference alarm measures against the Reference cursor, which then stays shown.
    if (m_Image.m_nAlarmMode == 1)
        return;
    ShowReferenceCursor(!m_bReferenceCursor);
}

void CKetrasPCDoc::OnUpdateViewReferenceCursor(fw::CCmdUI& cmdUI)
{
    cmdUI.Enable(m_Image.IsValid());
    cmdUI.SetCheck(m_bReferenceCursor ? 1 : 0);
}

void CKetrasPCDoc::OnToggleColdMaxCursors()
{
    m_bMaxTempCursor = !m_bMaxTempCursor;
    // One command flips both model bits, yet of the two document cursors only the maximum's marker
    // follows the new state. The cold cursor's marker is off after either direction, as
    // InitCursors leaves it.
    m_Image.m_Flags.ToggleBit(0);
    m_Image.m_Flags.ToggleBit(1);
    m_Cursors[kMaxTempCursor].marker = m_bMaxTempCursor;
    m_Cursors[kColdCursor].marker = false;
    m_pDisplays->MarkArrayDirty();
    m_pDisplays->RedrawHotSpotDisplay();
}

void CKetrasPCDoc::OnUpdateToggleColdMaxCursors(fw::CCmdUI& cmdUI)
{
    cmdUI.Enable(m_Image.IsValid());
    cmdUI.SetCheck(m_bMaxTempCursor ? 1 : 0);
}

// Setters

int32_t CKetrasPCDoc::NearestApparentRaw(int32_t nObjectRaw) const
{
    // The emissivity is held in percent, so 95 becomes 0.95. The method converts the object value
    // to an apparent one at this emissivity, then compares it with its two neighbours and returns
    // the one whose displayed temperature lies nearest to that of the object value at emissivity
    // 1.
    const auto e = static_cast<float>(m_Image.m_nEmissivity / 100.0);
    const int32_t nApparent = m_Image.ObjectToApparentRaw(nObjectRaw, e);
    // The conversion truncates; the next raw value up may show the object temperature more closely.
    if (nApparent < 2 || nApparent > 65534 || nObjectRaw < 1 || nObjectRaw > 65535)
        return nApparent;
    const double target = m_Image.RawToDisplayTemp(static_cast<uint16_t>(nObjectRaw), 1.0f, false);
    auto distance = [&](int32_t nRaw) {
        return std::fabs(m_Image.RawToDisplayTemp(static_cast<uint16_t>(nRaw), e, false) - target);
    };
    int32_t nBest = nApparent;
    double best = distance(nApparent);
    // The range check above leaves nApparent between 2 and 65534, so both neighbours lie within 1
    // to 65535 and the cast to uint16_t in distance cannot wrap.
    for (int32_t nRaw : {nApparent - 1, nApparent + 1}) {
        const double d = distance(nRaw);
        // A tie keeps the earlier candidate, the converted value first. Comparisons with NaN are
        // false, so without the second test a NaN distance for the converted value could never be
        // replaced by a usable neighbour.
        if (d < best || (std::isnan(best) && !std::isnan(d))) {
            best = d;
            nBest = nRaw;
        }
    }
    return nBest;
}

void CKetrasPCDoc::SetSpanMinTemp(int32_t nValue, int32_t nHigh)
{
    // Only the edited end is converted. The other goes to SetSpan as it is, so the caller must
    // pass it as an apparent raw value already; SetSpanMaxTemp mirrors this.
    SetSpan(NearestApparentRaw(nValue), nHigh);
}

void CKetrasPCDoc::SetSpanMaxTemp(int32_t nLow, int32_t nValue)
{
    SetSpan(nLow, NearestApparentRaw(nValue));
}

QString CKetrasPCDoc::GetColourMapName(int32_t nColourMap)
{
    return res::GetAppServices()->LoadResString(static_cast<uint32_t>(cPaletteTable::GetNameId(nColourMap)));
}

void CKetrasPCDoc::SetInterpolation(int32_t nFactor)
{
    m_nInterpolation = nFactor;
    m_Image.Interpolate(kImageWidth, kImageHeight, nFactor);
    m_pDisplays->SetInterpolation(nFactor);
}

void CKetrasPCDoc::SetIsotherms(int32_t nFlags, int32_t nBlueLow, int32_t nBlueHigh, int32_t nRedLow, int32_t nRedHigh)
{
    m_Image.SetIsotherms({Low16(nBlueLow), Low16(nBlueHigh), Low16(nRedLow), Low16(nRedHigh)});
    // The flags use the same bits as ToggleIsotherm: 1 for blue, 2 for red. The mode is replaced
    // whole, and the copy in the application services is not updated here.
    m_nIsothermMode = nFlags;
    RaiseRedraw();
    m_pDisplays->SetArrayIsothermFlags(nFlags);
    SetModifiedFlag(true);
}

void CKetrasPCDoc::GetIsotherm(int nWhich, int32_t& nLow, int32_t& nHigh) const
{
    const model::IsothermBands bands = m_Image.GetIsotherms();
    // Any value other than 1 selects the red band.
    nLow = nWhich == 1 ? bands.nBlueLow : bands.nRedLow;
    nHigh = nWhich == 1 ? bands.nBlueHigh : bands.nRedHigh;
}

bool CKetrasPCDoc::GetIsothermDifference(double& d) const
{
    // Both bands must be shown; with either one hidden the caller gets 0.0 and false.
    if (m_nIsothermMode != (kBlueBit | kRedBit)) {
        d = 0.0;
        return false;
    }
    const model::IsothermBands bands = m_Image.GetIsotherms();
    // Red minus blue, so the result is negative when the red band is the colder. Each temperature
    // is that of the band's middle raw value, not the mean of the temperatures at its ends.
    d = static_cast<double>(m_Image.RawToTemp(MidOf(bands.nRedLow, bands.nRedHigh))) -
        m_Image.RawToTemp(MidOf(bands.nBlueLow, bands.nBlueHigh));
    return true;
}

void CKetrasPCDoc::ShowReferenceCursor(bool bShow)
{
    m_bReferenceCursor = bShow;
    // Only the marker changes, not the cursor's shown field. A hidden Reference cursor is
    // therefore still measured by UpdateCursorTemps and still written to the record by Serialize.
    m_Cursors[kReferenceCursor].marker = bShow;
    UpdateAllViews(nullptr, HINT_CURSORS);
}

void CKetrasPCDoc::RaiseRedraw()
{
    // The time is written before the flag, so whoever takes the flag finds the time of this
    // request already in place.
    m_tRedrawRaised = std::chrono::steady_clock::now();
    m_lRedraw.store(1);
}

bool CKetrasPCDoc::TestAndClearRedraw()
{
    // Reading and clearing are one atomic step, so a request raised just afterwards is kept for
    // the next call. Several requests raised before a call count as one.
    return m_lRedraw.exchange(0) == 1;
}

void CKetrasPCDoc::RefreshDisplays()
{
    // The temperatures are renewed before anything is repainted. Without an image this step
    // changes nothing, but the repaints still run.
    UpdateCursorTemps();
    m_pDisplays->RedrawArrayDisplay();
    m_pDisplays->RedrawColourBar();
    m_pDisplays->RedrawSpanSelector();
    m_pDisplays->RedrawHotSpotDisplay();
    UpdateAllViews(nullptr, HINT_REFRESH);
}

void CKetrasPCDoc::ReapplySpan()
{
    // The span itself is not changed; the span selector is brought back in line with it, then the
    // cursor temperatures and the views follow, the same sequence that ends SetUnits.
    m_pDisplays->SyncSpan();
    UpdateCursorTemps();
    UpdateAllViews(nullptr, HINT_ALL);
}

void CKetrasPCDoc::UpdateViewsQuiet()
{
    UpdateAllViews(nullptr, HINT_QUIET);
}
