// The dialog base: a modal dialog built from its template, with the framework's OK and Cancel paths,
// the default button as Windows picks it, and controls found by id.
#pragma once

#include "platform/dialogs/DialogBuilder.h"
#include "platform/framework/CCmdTarget.h"

#include <QDialog>

namespace fw {

class CDialog : public QDialog, public CCmdTarget {
public:
    // Without a parent the dialog belongs to the main window, when there is one.
    CDialog(const DlgTemplate& dlgTemplate, QWidget* pParent);
    ~CDialog() override;

    // Builds the controls, runs OnInitDialog, and runs the dialog; returns the id it ended with.
    int DoModal();
    // Builds the controls and runs OnInitDialog without running the dialog (once only).
    bool Create();

    virtual bool OnInitDialog();
    virtual void DoDataExchange(bool /*bSaveAndValidate*/) {}
    bool UpdateData(bool bSaveAndValidate = true);
    // Command 1: data exchange, then the dialog ends with IDOK.
    virtual void OnOK();
    // Command 2 (also Escape and closing the window): the dialog ends with IDCANCEL.
    virtual void OnCancel();
    void EndDialog(int nResult);

    QWidget* GetDlgItem(int nID) const;
    void SetDlgItemText(int nID, const QString& text);
    // The control's text; empty when there is no control nID.
    QString GetDlgItemText(int nID) const;
    void SetWindowText(const QString& text) { setWindowTitle(text); }
    BaseUnits GetBaseUnits() const { return m_Built.units; }
    // The button Enter presses: the template's default button when it is shown and enabled, else
    // the first shown and enabled push button.
    QPushButton* GetDefaultButton() const;

protected:
    // Escape and the window's close button arrive as command 2.
    void reject() override;
    void showEvent(QShowEvent* pEvent) override;

private:
    void OnControlCommand(int nID);
    void ChooseDefaultButton();

    const DlgTemplate& m_Template;
    BuiltDialog m_Built;
    bool m_bCreated = false;
};

} // namespace fw
