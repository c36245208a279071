// Data exchange between a dialog's members and its controls, called from DoDataExchange.
#pragma once

#include <QString>

namespace fw {

class CComboBox;
class CDialog;

// Attaches the combo box to the dialog's control nID, once (nothing when there is no combo box nID).
void DDX_Control(CDialog& dlg, int nID, CComboBox& comboBox);

// Text exchange with control nID: the control's text into value when saving, else value into it.
void DDX_Text(CDialog& dlg, bool bSaveAndValidate, int nID, QString& value);

} // namespace fw
