// The About box: a picture, the product line, the version line and OK. Its caption, product line
// and button caption come from the current resource source, its template from the program's own.
#pragma once

#include "platform/dialogs/CDialog.h"

#include <QString>

class CAboutDlg : public fw::CDialog {
public:
    // While a language library is in use, the program's own resources are current from here to the
    // destructor, which makes the library current again.
    CAboutDlg();
    ~CAboutDlg() override;

    bool OnInitDialog() override;

    QString m_strCaption;
    QString m_strProduct;
};
