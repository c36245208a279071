/*
 * Forwards list operations to the attached Qt combo box. While none is attached it acts as an
 * empty list and drops added strings, so Attach has to come before the list is filled.
 */
#include "platform/dialogs/CComboBox.h"

#include <QComboBox>

namespace fw {

int CComboBox::AddString(const QString& text)
{
    if (m_pControl == nullptr)
        return -1;
    m_pControl->addItem(text);
    return m_pControl->count() - 1;
}

int CComboBox::GetCount() const
{
    return m_pControl != nullptr ? m_pControl->count() : 0;
}

int CComboBox::GetCurSel() const
{
    return m_pControl != nullptr ? m_pControl->currentIndex() : -1;
}

int CComboBox::SetCurSel(int n)
{
    if (m_pControl == nullptr)
        return -1;
    // In Qt, index -1 clears the selection. With 3 items, n = 3 therefore deselects instead of
    // keeping the old choice.
    const bool bInList = n >= 0 && n < m_pControl->count();
    m_pControl->setCurrentIndex(bInList ? n : -1);
    return bInList ? n : -1;
}

QString CComboBox::GetLBText(int n) const
{
    return m_pControl != nullptr && n >= 0 && n < m_pControl->count() ? m_pControl->itemText(n) : QString();
}

void CComboBox::ResetContent()
{
    if (m_pControl != nullptr)
        m_pControl->clear();
}

} // namespace fw
