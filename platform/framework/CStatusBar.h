// The frame's status bar: the message pane (prompts and the idle message) and a row of panes, one
// per indicator id, each kept up to date at idle time by an update object of its id that goes
// through the frame's command route. A pane that its update disables shows no text.
#pragma once

#include "platform/framework/FrameworkIds.h"

#include <QStatusBar>
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

class QLabel;

namespace fw {

class CFrameWnd;

// Pane styles.
inline constexpr uint32_t SBPS_NORMAL = 0x0000;
inline constexpr uint32_t SBPS_STRETCH = 0x0800;

class CStatusBar : public QStatusBar {
public:
    explicit CStatusBar(QWidget* pParent = nullptr);

    // Puts the bar at the bottom of the frame, makes it the bar that shows the frame's messages, and
    // the control bar that the command with its id shows and hides.
    bool Create(CFrameWnd* pParentWnd, uint32_t nID = AFX_IDW_STATUS_BAR);
    // One pane per id, in order: ID_SEPARATOR for the message pane, any other id for a pane as wide
    // as the string of that id in the current resource source, which it shows until its first
    // update. False, and no panes, when a string is missing.
    bool SetIndicators(std::span<const uint32_t> ids);

    int GetCount() const { return static_cast<int>(m_Panes.size()); }
    // The index of the pane with this id; -1 when there is none.
    int CommandToIndex(uint32_t nID) const;
    uint32_t GetItemID(int nIndex) const;
    // Gives a pane another id, style and width (pixels of text, as the framework counts them).
    void SetPaneInfo(int nIndex, uint32_t nID, uint32_t nStyle, int cxWidth);
    int GetPaneWidth(int nIndex) const;
    bool SetPaneText(int nIndex, const QString& text, bool bUpdate = true);
    QString GetPaneText(int nIndex) const;
    void EnablePane(int nIndex, bool bEnabled);
    bool IsPaneEnabled(int nIndex) const;
    // What the pane shows: its text, or nothing while disabled.
    QString GetShownText(int nIndex) const;

    // The idle update of every pane but the message pane.
    void OnUpdateCmdUI(const CFrameWnd& frame);

private:
    struct Pane {
        uint32_t nID = ID_SEPARATOR;
        uint32_t nStyle = SBPS_NORMAL;
        int cxWidth = 0;
        QString strText;
        bool bEnabled = true;
        QLabel* pLabel = nullptr; // null for the message pane
    };
    void ShowPane(const Pane& pane);
    bool IsIndex(int nIndex) const { return nIndex >= 0 && nIndex < GetCount(); }

    std::vector<Pane> m_Panes;
};

} // namespace fw
