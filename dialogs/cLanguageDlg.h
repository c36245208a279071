// The language dialog: one of eleven user-interface languages, stored at once as the setting
// Language, with a notice that a restart applies it.
#pragma once

#include "platform/dialogs/CComboBox.h"
#include "platform/dialogs/CDialog.h"

class cLanguageDlg : public fw::CDialog {
public:
    // While a language library is in use, the program's own resources are current until the
    // dialog's initialisation.
    explicit cLanguageDlg(QWidget* pParent = nullptr);

    void DoDataExchange(fw::CDataExchange& dx) override;
    // Lists the languages, the one in effect selected.
    bool OnInitDialog() override;
    // Stores the chosen language when it differs from the stored one, then closes.
    void OnOK() override;

    fw::CComboBox m_LanguageList; // control 1053; an entry's index is its language number
};
