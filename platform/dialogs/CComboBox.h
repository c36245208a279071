// A combo box of a dialog as dialog code uses it: attached to its control by data exchange
// (DDX_Control), with the system's operations, where index -1 means no item.
#pragma once

#include <QString>

class QComboBox;

namespace fw {

class CComboBox {
public:
    CComboBox() = default;
    CComboBox(const CComboBox&) = delete;
    CComboBox& operator=(const CComboBox&) = delete;

    void Attach(QComboBox* pControl) { m_pControl = pControl; }
    QComboBox* GetControl() const { return m_pControl; }

    // Appends an item (the list is not sorted); its index, -1 without a control.
    int AddString(const QString& text);
    int GetCount() const;
    // The selected item, -1 when none is.
    int GetCurSel() const;
    // Selects item n; an n outside the list selects nothing and gives -1, else n.
    int SetCurSel(int n);
    QString GetLBText(int n) const;
    void ResetContent();

private:
    QComboBox* m_pControl = nullptr;
};

} // namespace fw
