// Data exchange between a dialog's members and its controls, called from DoDataExchange: the
// direction, the control being exchanged, and the failure that ends an exchange and keeps the dialog
// open.
#pragma once

#include <QString>

class QWidget;

namespace fw {

class CComboBox;
class DialogHost;

class CDataExchange {
public:
    CDataExchange(DialogHost& host, bool bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_Host(host) {}

    // The control an exchange is about to read or write; null when the template has none.
    QWidget* PrepareCtrl(int nID);
    // Ends the exchange as failed: the focus goes to the last control prepared, and UpdateData
    // returns false.
    [[noreturn]] void Fail();

    const bool m_bSaveAndValidate; // true: controls to members
    DialogHost& m_Host;

private:
    QWidget* m_pLastControl = nullptr;
};

// Text exchange with control nID: the control's text into value when saving, else value into it.
void DDX_Text(CDataExchange& dx, int nID, QString& value);
void DDX_Text(DialogHost& dlg, bool bSaveAndValidate, int nID, QString& value);

// Attaches the combo box to the dialog's control nID, once (nothing when there is no combo box nID).
void DDX_Control(CDataExchange& dx, int nID, CComboBox& comboBox);
void DDX_Control(DialogHost& dlg, int nID, CComboBox& comboBox);

// A control member: the template's control of this id and type (null when it has none).
template <class T>
void DDX_Control(CDataExchange& dx, int nID, T*& pControl)
{
    pControl = qobject_cast<T*>(dx.PrepareCtrl(nID));
}

} // namespace fw
