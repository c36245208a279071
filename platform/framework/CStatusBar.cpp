/*
 * Shows a row of text panes beside the message area that QStatusBar itself draws. SetIndicators
 * builds the pane list from string ids; later changes to a pane with a label edit its record and
 * pass it to ShowPane, which brings the label into line. The pane without a label is the message
 * pane, whose text lives in QStatusBar rather than in the record. OnUpdateCmdUI sends one
 * StatusPaneCmdUI per label through the frame, and its Apply writes the result back.
 */
#include "platform/framework/CStatusBar.h"

#include "platform/framework/CFrameWnd.h"
#include "platform/resources/ResourceSource.h"

#include <QFontMetrics>
#include <QLabel>

namespace fw {

namespace {

// Room around a pane's text inside its frame.
constexpr int kPaneMargin = 4;

// The update object of one pane: it is enabled unless its update says otherwise.
class StatusPaneCmdUI : public CCmdUI {
public:
    StatusPaneCmdUI(CStatusBar& bar, int nIndex) : CCmdUI(bar.GetItemID(nIndex)), m_Bar(bar), m_nIndex(nIndex)
    {
        // Were the flag on, CommandRouter::Update would disable a pane that no update enabled and
        // whose id has no command handler, and its text would vanish.
        m_bDisableIfNoHandler = false;
    }
    void Apply() override
    {
        m_Bar.EnablePane(m_nIndex, m_bEnabled);
        if (m_strText)
            m_Bar.SetPaneText(m_nIndex, *m_strText);
    }

private:
    CStatusBar& m_Bar;
    int m_nIndex;
};

} // namespace

CStatusBar::CStatusBar(QWidget* pParent) : QStatusBar(pParent) {}

bool CStatusBar::Create(CFrameWnd* pParentWnd, uint32_t nID)
{
    if (pParentWnd == nullptr)
        return false;
    setObjectName(QStringLiteral("statusbar%1").arg(nID));
    pParentWnd->setStatusBar(this);
    pParentWnd->RegisterControlBar(nID, this);
    pParentWnd->SetMessageBar(this);
    return true;
}

bool CStatusBar::SetIndicators(std::span<const uint32_t> ids)
{
    const ResourceModule* pSource = GetResourceHandle();
    // All ids are checked before a pane is touched, so false leaves the earlier panes as they
    // were. Past this loop pSource is non-null whenever the list holds an id other than
    // ID_SEPARATOR.
    for (uint32_t nID : ids)
        if (nID != ID_SEPARATOR && (pSource == nullptr || !pSource->HasString(nID)))
            return false;
    for (Pane& pane : m_Panes) {
        if (pane.pLabel != nullptr) {
            removeWidget(pane.pLabel);
            // removeWidget only takes the label out of the bar; deleting it is left to this call.
            pane.pLabel->deleteLater();
        }
    }
    m_Panes.clear();
    const QFontMetrics metrics(font());
    for (uint32_t nID : ids) {
        Pane pane;
        pane.nID = nID;
        if (nID == ID_SEPARATOR) {
            pane.nStyle = SBPS_STRETCH;
        } else {
            pane.strText = pSource->LoadString(nID);
            // The text alone; ShowPane adds the frame and margin.
            pane.cxWidth = metrics.horizontalAdvance(pane.strText);
            pane.pLabel = new QLabel(this);
            pane.pLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            pane.pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            pane.pLabel->setIndent(kPaneMargin / 2);
            addPermanentWidget(pane.pLabel);
        }
        m_Panes.push_back(pane);
        ShowPane(m_Panes.back());
    }
    return true;
}

int CStatusBar::CommandToIndex(uint32_t nID) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_Panes[static_cast<size_t>(i)].nID == nID)
            return i;
    return -1;
}

uint32_t CStatusBar::GetItemID(int nIndex) const
{
    return IsIndex(nIndex) ? m_Panes[static_cast<size_t>(nIndex)].nID : ID_SEPARATOR;
}

void CStatusBar::SetPaneInfo(int nIndex, uint32_t nID, uint32_t nStyle, int cxWidth)
{
    if (!IsIndex(nIndex))
        return;
    Pane& pane = m_Panes[static_cast<size_t>(nIndex)];
    pane.nID = nID;
    pane.nStyle = nStyle;
    pane.cxWidth = cxWidth;
    ShowPane(pane);
}

int CStatusBar::GetPaneWidth(int nIndex) const
{
    return IsIndex(nIndex) ? m_Panes[static_cast<size_t>(nIndex)].cxWidth : 0;
}

bool CStatusBar::SetPaneText(int nIndex, const QString& text, bool /*bUpdate*/)
{
    if (!IsIndex(nIndex))
        return false;
    Pane& pane = m_Panes[static_cast<size_t>(nIndex)];
    // The message pane keeps no text in its record: it goes to QStatusBar, and GetPaneText reads
    // it back from there.
    if (pane.pLabel == nullptr) {
        showMessage(text);
        return true;
    }
    // The width stays as SetIndicators or SetPaneInfo left it, however long the text. A disabled
    // pane stores the text and shows it once enabled again.
    pane.strText = text;
    ShowPane(pane);
    return true;
}

QString CStatusBar::GetPaneText(int nIndex) const
{
    if (!IsIndex(nIndex))
        return {};
    const Pane& pane = m_Panes[static_cast<size_t>(nIndex)];
    return pane.pLabel == nullptr ? currentMessage() : pane.strText;
}

void CStatusBar::EnablePane(int nIndex, bool bEnabled)
{
    if (!IsIndex(nIndex))
        return;
    Pane& pane = m_Panes[static_cast<size_t>(nIndex)];
    pane.bEnabled = bEnabled;
    ShowPane(pane);
}

bool CStatusBar::IsPaneEnabled(int nIndex) const
{
    return IsIndex(nIndex) && m_Panes[static_cast<size_t>(nIndex)].bEnabled;
}

QString CStatusBar::GetShownText(int nIndex) const
{
    if (!IsIndex(nIndex))
        return {};
    const Pane& pane = m_Panes[static_cast<size_t>(nIndex)];
    return pane.pLabel == nullptr ? currentMessage() : pane.pLabel->text();
}

void CStatusBar::ShowPane(const Pane& pane)
{
    if (pane.pLabel == nullptr)
        return;
    const QString shown = pane.bEnabled ? pane.strText : QString();
    if (pane.pLabel->text() != shown)
        pane.pLabel->setText(shown); // an unchanged text is not painted again
    const int cxFrame = 2 * pane.pLabel->frameWidth() + kPaneMargin;
    // For a cxWidth of 50 and a frame 1 pixel wide, the label gets 50 + 2 * 1 + 4 = 56 pixels.
    pane.pLabel->setFixedWidth(pane.cxWidth + cxFrame);
}

void CStatusBar::OnUpdateCmdUI(const CFrameWnd& frame)
{
    for (int i = 0; i < GetCount(); ++i) {
        if (m_Panes[static_cast<size_t>(i)].pLabel == nullptr)
            continue;
        StatusPaneCmdUI cmdUI(*this, i);
        frame.UpdateCmdUI(cmdUI);
    }
}

} // namespace fw
