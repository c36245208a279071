/*
 * Moves text between a dialog's controls and its members and binds combo box wrappers to their
 * widgets. The CDataExchange overloads go through PrepareCtrl, which records the control, then
 * forward to the DialogHost overloads; Fail focuses the recorded control when saving and throws.
 */
#include "platform/dialogs/DataExchange.h"

#include "platform/dialogs/CComboBox.h"
#include "platform/dialogs/DialogHost.h"
#include "platform/framework/UserException.h"

#include <QComboBox>

namespace fw {

QWidget* CDataExchange::PrepareCtrl(int nID)
{
    QWidget* pControl = m_Host.GetDlgItem(nID);
    if (pControl != nullptr)
        m_pLastControl = pControl;
    return pControl;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_pLastControl != nullptr)
        m_Host.GotoDlgCtrl(m_pLastControl);
    ThrowUserException();
}

void DDX_Text(DialogHost& dlg, bool bSaveAndValidate, int nID, QString& value)
{
    if (bSaveAndValidate)
        value = dlg.GetDlgItemText(nID);
    else
        dlg.SetDlgItemText(nID, value);
}

void DDX_Text(CDataExchange& dx, int nID, QString& value)
{
    // Without this test, saving would replace value with the empty text that GetDlgItemText
    // returns for a missing id.
    if (dx.PrepareCtrl(nID) != nullptr)
        DDX_Text(dx.m_Host, dx.m_bSaveAndValidate, nID, value);
}

void DDX_Control(DialogHost& dlg, int nID, CComboBox& comboBox)
{
    if (comboBox.GetControl() == nullptr)
        comboBox.Attach(qobject_cast<QComboBox*>(dlg.GetDlgItem(nID)));
}

void DDX_Control(CDataExchange& dx, int nID, CComboBox& comboBox)
{
    dx.PrepareCtrl(nID);
    DDX_Control(dx.m_Host, nID, comboBox);
}

} // namespace fw
