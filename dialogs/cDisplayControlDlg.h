// The "Settings" property page docked beside the thermal image: palette, display unit, span, ambient
// temperature, emissivity, temperature correction and the alarm settings, written at once into the
// image model, the document and the application's settings. Its numeric fields are checked when they
// lose the focus.
#pragma once

#include "platform/dialogs/CComboBox.h"
#include "platform/dialogs/CPropertyPage.h"

#include <QString>
#include <array>
#include <cstdint>
#include <string>

class CKetrasPCDoc;
class QLineEdit;
class cIRKetra;

class cDisplayControlDlg : public fw::CPropertyPage {
public:
    cDisplayControlDlg();
    ~cDisplayControlDlg() override;

    // Before the page window is made.
    void SetDocument(CKetrasPCDoc* pDoc);

    void DoDataExchange(fw::CDataExchange& dx) override;
    bool OnInitDialog() override;
    // Every field again from the model, in the current unit.
    void RefreshFields();
    // The two span fields' texts from the model (their kept copies stay).
    void RefreshSpanFields();

    // Controls
    void OnSelchangePalette();
    void OnSelchangeUnits();
    void OnMaxTempAlarmMode();
    void OnDiffAlarmMode();
    void OnAudibleAlarm();
    void OnBrowseWav();
    void OnChangeWavPath();
    void OnSelchangeInterpolation();
    void OnAutoSpan();
    void OnHiddenControl() {}

    // The numeric fields: v is the typed value in the display unit.
    void ValidateMinSpan(float v);
    void ValidateMaxSpan(float v);
    void ValidateAmbient(float v);
    void ValidateTempCorrection(float v);
    void ValidateMaxAlarm(float v);
    void ValidateDiffAlarm(float v);
    void ShowAmbientRangeError();
    void ShowCorrectionRangeError();
    void ShowAlarmRangeError();
    void ShowDiffAlarmRangeError();
    void OnKillfocusMinSpan();
    void OnKillfocusMaxSpan();
    void OnKillfocusAmbient();
    void OnKillfocusTempCorrection();
    void OnKillfocusMaxAlarm();
    void OnKillfocusDiffAlarm();
    void OnChangeMinSpan();
    void OnChangeMaxSpan();
    void OnChangeAmbient();
    void OnChangeTempCorrection();
    void OnChangeMaxAlarm();
    void OnChangeDiffAlarm();
    void OnDeltaposAmbient(const fw::NMUPDOWN& nm, int* pResult);
    void OnDeltaposCorrection(const fw::NMUPDOWN& nm, int* pResult);

    CKetrasPCDoc* m_pDoc = nullptr;
    cIRKetra* m_pImage = nullptr;
    QString m_strTitle;
    fw::CComboBox m_cbBlend;
    QLineEdit* m_edMinSpan = nullptr;
    QLineEdit* m_edMaxSpan = nullptr;
    uint8_t m_bSavedReferenceCursor = 0;
    QString m_strMinSpan;
    QString m_strMaxSpan;
    fw::CComboBox m_cbPalette;
    fw::CComboBox m_cbInterpolation;
    fw::CComboBox m_cbOrientation;
    fw::CComboBox m_cbUnits;
    QString m_strEmissivity;
    QString m_strAmbient;
    QLineEdit* m_edAmbient = nullptr;
    QString m_strMaxAlarm;
    QLineEdit* m_edMaxAlarm = nullptr;
    QLineEdit* m_edDiffAlarm = nullptr;
    QString m_strTempCorrection;
    QString m_strDiffAlarm;
    QLineEdit* m_edTempCorrection = nullptr;

private:
    // The six numeric fields, in the order of m_aWritten.
    enum Field { kMinSpan, kMaxSpan, kAmbient, kTempCorrection, kMaxAlarm, kDiffAlarm, kFieldCount };
    struct FieldInfo {
        int nID;
        QString cDisplayControlDlg::*pKept;
        void (cDisplayControlDlg::*pValidate)(float);
        bool bNeedsImage; // validated only with a document, a model and a valid image
    };
    static const std::array<FieldInfo, kFieldCount> kFields;

    bool HasModel() const { return m_pDoc != nullptr && m_pImage != nullptr; }
    bool HasValidImage() const;
    QString TempText(float fValue) const;
    // What the fields write after their numbers; empty without a model.
    std::string UnitText() const;
    // The text of the field as the program wrote it last from the model (a kept copy written back
    // unchanged is not such a text).
    void NoteWritten(Field field, const QString& text) { m_aWritten[field] = text; }
    void KillFocus(Field field);
    void Change(Field field);
    // Writes the field from the model again after a value that could not be applied.
    void RestoreField(Field field);
    // A range message with the exclamation icon; no field validates while it is open, nor while the
    // focus goes back to nFocusID (0: nowhere).
    void ShowRangeMessage(uint32_t nID, int nFocusID = 0);
    // A refused span end: the message, the focus back to its field, and the span as it was.
    void RefuseSpanEnd(uint32_t nMessageID, int nFieldID);

    // What the program last wrote into each numeric field: leaving a field whose text is still
    // that converts nothing again.
    std::array<QString, kFieldCount> m_aWritten;
};
