/*
 * Passes the document's calls on to the display objects, some to one object and some to several,
 * so the document need not know which of them a change touches. A new span goes to the image
 * display alone; the span selector takes it over in a separate SyncSpan call. Some calls only mark
 * the picture stale, and the repaint has to be asked for with one of the Redraw or Mark calls.
 */
#include "display/DisplaySet.h"

namespace display {

DisplaySet::DisplaySet(std::unique_ptr<fw::AlarmSound> pSound) : m_pSound(std::move(pSound))
{
    // The parameter has been moved from by now, so the pointer handed on must come from the
    // member.
    m_ArrayDisplay.SetAlarmSound(m_pSound.get());
}

DisplaySet::~DisplaySet() = default;

void DisplaySet::SetDocument(CKetrasPCDoc* pDoc)
{
    m_ArrayDisplay.SetDocument(pDoc);
    m_ColourBar.SetDocument(pDoc);
    m_SpanSelector.SetDocument(pDoc);
    m_HotSpotDisplay.SetDocument(pDoc);
}

void DisplaySet::SetColourMap(int nColourMap)
{
    m_ArrayDisplay.SetColourMap(nColourMap);
    m_ColourBar.SetColourMap(nColourMap);
    // The image display's own setter marks its picture stale; the colour bar and the span selector
    // are marked here instead.
    m_ColourBar.MarkForRebuild();
    m_SpanSelector.SetColourMap(nColourMap);
    m_SpanSelector.MarkForRebuild();
}

void DisplaySet::SetIsothermFlags(int nIsothermMode)
{
    m_ArrayDisplay.SetIsothermFlags(nIsothermMode);
    // The flag setter already marks the picture stale; MarkDirty is called for the redraw it also
    // asks for.
    m_ArrayDisplay.MarkDirty();
    m_SpanSelector.SetIsothermFlags(nIsothermMode);
}

void DisplaySet::SetSpan(int32_t nLow, int32_t nHigh)
{
    m_ArrayDisplay.SetSpan(nLow, nHigh);
}

void DisplaySet::SyncSpan()
{
    m_SpanSelector.SyncSpanFromImage();
}

void DisplaySet::AttachImage(cIRKetra* pImage, int nIsothermMode)
{
    m_ArrayDisplay.AttachImage(pImage);
    m_ArrayDisplay.SetIsothermFlags(nIsothermMode);
    m_SpanSelector.AttachImage(pImage);
    m_ColourBar.AttachImage(pImage);
    m_HotSpotDisplay.AttachImage(pImage);
}

void DisplaySet::DetachImage()
{
    m_SpanSelector.DetachImage();
    m_ArrayDisplay.DetachImage();
}

void DisplaySet::SetArrayIsothermFlags(int nIsothermMode)
{
    // Unlike SetIsothermFlags, this leaves the picture stale without asking for a repaint.
    m_ArrayDisplay.SetIsothermFlags(nIsothermMode);
}

void DisplaySet::SetSpanSelectorIsothermFlags(int nIsothermMode)
{
    m_SpanSelector.SetIsothermFlags(nIsothermMode);
}

void DisplaySet::SetInterpolation(int32_t nFactor)
{
    m_ArrayDisplay.SetInterpolation(nFactor);
}

void DisplaySet::RereadSpanRange()
{
    m_SpanSelector.RereadRange();
}

void DisplaySet::AttachArrayAndSpanImage(cIRKetra* pImage)
{
    m_ArrayDisplay.AttachImage(pImage);
    m_SpanSelector.AttachImage(pImage);
}

void DisplaySet::MarkArrayDirty()
{
    m_ArrayDisplay.MarkDirty();
}

void DisplaySet::RedrawArrayDisplay()
{
    m_ArrayDisplay.Redraw();
}

void DisplaySet::RedrawColourBar()
{
    m_ColourBar.Redraw();
}

void DisplaySet::RedrawSpanSelector()
{
    m_SpanSelector.Redraw();
}

void DisplaySet::RedrawHotSpotDisplay()
{
    m_HotSpotDisplay.Redraw();
}

} // namespace display
