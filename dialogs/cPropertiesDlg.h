// The properties of the current image, read-only: ambient temperature, emissivity, span, palette,
// file path, capture and save dates and times, comment. It takes one snapshot when it opens and
// changes nothing in the model or the document.
#pragma once

#include "platform/dialogs/CDialog.h"

#include <QString>

class CKetrasPCDoc;
class cIRKetra;

class cPropertiesDlg : public fw::CDialog {
public:
    // While a language library is in use, the program's own resources are current until the
    // dialog goes, which makes the library current again.
    explicit cPropertiesDlg(QWidget* pParent = nullptr);
    ~cPropertiesDlg() override;

    void SetDocument(CKetrasPCDoc* pDoc);

    void DoDataExchange(fw::CDataExchange& dx) override;
    // The caption and labels from the string table, then FillFields.
    bool OnInitDialog() override;
    // Formats every field from the model and the document into the controls; nothing before the
    // controls exist or without a document.
    void FillFields();
    void OnCancelButton();

    CKetrasPCDoc* m_pDoc = nullptr;
    cIRKetra* m_pImage = nullptr;
    QString m_strAmbient;
    QString m_strEmissivity;
    QString m_strSpan;
    QString m_strPalette;
    QString m_strFileName;
    QString m_strCaptureTime;
    QString m_strCaptureDate;
    QString m_strComment;
    QString m_strModifiedTime;
    QString m_strModifiedDate;
};
