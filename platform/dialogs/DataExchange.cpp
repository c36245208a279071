#include "platform/dialogs/DataExchange.h"

#include "platform/dialogs/CComboBox.h"
#include "platform/dialogs/CDialog.h"

#include <QComboBox>

namespace fw {

void DDX_Control(CDialog& dlg, int nID, CComboBox& comboBox)
{
    if (comboBox.GetControl() == nullptr)
        comboBox.Attach(qobject_cast<QComboBox*>(dlg.GetDlgItem(nID)));
}

void DDX_Text(CDialog& dlg, bool bSaveAndValidate, int nID, QString& value)
{
    if (bSaveAndValidate)
        value = dlg.GetDlgItemText(nID);
    else
        dlg.SetDlgItemText(nID, value);
}

} // namespace fw
