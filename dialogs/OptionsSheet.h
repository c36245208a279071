// The docked "Options" property sheet with its one Settings page, as the view uses it: made hidden,
// as a child of the view, with the page's window created and the page active.
#pragma once

#include "display/SettingsSheet.h"

#include <QPointer>
#include <memory>

class cDisplayControlDlg;

namespace fw {
class CPropertySheet;
}

namespace dialogs {

class OptionsSheet : public display::SettingsSheet {
public:
    OptionsSheet(const QString& strTitle, CKetrasPCDoc* pDoc, QWidget* pParent);
    // Deletes the sheet window, and with it the page it owns.
    ~OptionsSheet() override;

    QWidget* GetWidget() const override;
    void RefreshSpanFields() override;

    fw::CPropertySheet* GetSheet() const;
    cDisplayControlDlg* GetSettingsPage() const;

private:
    std::unique_ptr<fw::CPropertySheet> m_pOwnedSheet; // a child of the view, deleted first by this
    QPointer<fw::CPropertySheet> m_pSheet;             // null once something else deleted it
    QPointer<cDisplayControlDlg> m_pSettingsPage;
};

// What the view is given to make its sheet.
std::unique_ptr<display::SettingsSheet> MakeOptionsSheet(const QString& strTitle, CKetrasPCDoc* pDoc, QWidget* pParent);

} // namespace dialogs
