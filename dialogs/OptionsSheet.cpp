/*
 * Builds the property sheet around its Settings page and hands out both through pointers that turn
 * null when Qt deletes the object. The sheet has two possible deleters, its parent widget and this
 * object, and the guarded pointer tells the destructor which came first. After such a deletion the
 * getters return null and a span refresh does nothing.
 */
#include "dialogs/OptionsSheet.h"

#include "dialogs/cDisplayControlDlg.h"
#include "platform/dialogs/CPropertySheet.h"

namespace dialogs {

OptionsSheet::OptionsSheet(const QString& strTitle, CKetrasPCDoc* pDoc, QWidget* pParent)
    : m_pOwnedSheet(std::make_unique<fw::CPropertySheet>(strTitle, pParent)), m_pSheet(m_pOwnedSheet.get()),
      m_pSettingsPage(new cDisplayControlDlg)
{
    // Goes before the sheet is created: the page's OnInitDialog leaves its lists empty when it has
    // no model.
    m_pSettingsPage->SetDocument(pDoc);
    m_pSheet->AddPage(m_pSettingsPage);
    m_pSheet->Create();
    m_pSheet->SetActivePage(m_pSettingsPage);
}

OptionsSheet::~OptionsSheet()
{
    // A sheet window deleted already (with its parent) is not deleted again.
    if (!m_pSheet)
        static_cast<void>(m_pOwnedSheet.release());
}

QWidget* OptionsSheet::GetWidget() const
{
    return m_pSheet.data();
}

fw::CPropertySheet* OptionsSheet::GetSheet() const
{
    return m_pSheet.data();
}

cDisplayControlDlg* OptionsSheet::GetSettingsPage() const
{
    return m_pSettingsPage.data();
}

void OptionsSheet::RefreshSpanFields()
{
    if (m_pSettingsPage)
        m_pSettingsPage->RefreshSpanFields();
}

std::unique_ptr<display::SettingsSheet> MakeOptionsSheet(const QString& strTitle, CKetrasPCDoc* pDoc, QWidget* pParent)
{
    return std::make_unique<OptionsSheet>(strTitle, pDoc, pParent);
}

} // namespace dialogs
