// What an update handler sets for one user-interface item of a command: enabled, check mark, text.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace fw {

class CCmdUI {
public:
    explicit CCmdUI(uint32_t nID) : m_nID(nID) {}
    virtual ~CCmdUI() = default;

    void Enable(bool bOn = true)
    {
        m_bEnabled = bOn;
        m_bEnableChanged = true;
    }
    void SetCheck(int nCheck = 1) { m_nCheck = nCheck; }
    void SetText(const QString& text) { m_strText = text; }
    // The handler leaves the item to the next target of the route.
    void ContinueRouting() { m_bContinueRouting = true; }

    // Applies the state to the item (menu action, toolbar button, status pane).
    virtual void Apply() {}

    const uint32_t m_nID;
    // False for items that stay enabled without a handler (status-bar panes).
    bool m_bDisableIfNoHandler = true;
    bool m_bEnabled = true;
    bool m_bEnableChanged = false;
    bool m_bContinueRouting = false;
    std::optional<int> m_nCheck;
    std::optional<QString> m_strText;
};

} // namespace fw
