// The dialog base: a modal dialog built from its template, with the framework's OK and Cancel paths,
// the default button as Windows picks it, and the controls, notifications and data exchange of
// DialogHost.
#pragma once

#include "platform/dialogs/DialogHost.h"

#include <QDialog>

class QPushButton;

namespace fw {

class CDialog : public QDialog, public DialogHost {
public:
    // Without a parent the dialog belongs to the main window, when there is one.
    CDialog(const DlgTemplate& dlgTemplate, QWidget* pParent);
    ~CDialog() override;

    // Builds the controls, runs OnInitDialog, and runs the dialog; returns the id it ended with.
    int DoModal();
    // Builds the controls and runs OnInitDialog without running the dialog (once only).
    bool Create();

    // Command 1: data exchange, then the dialog ends with IDOK; a failed exchange keeps it open.
    virtual void OnOK();
    // Command 2 (also Escape and closing the window): the dialog ends with IDCANCEL.
    virtual void OnCancel();
    void EndDialog(int nResult);

    void SetWindowText(const QString& text) { setWindowTitle(text); }
    // The button Enter presses: the template's default button when it is shown and enabled, else
    // the first shown and enabled push button.
    QPushButton* GetDefaultButton() const;

protected:
    // Escape and the window's close button arrive as command 2.
    void reject() override;
    void showEvent(QShowEvent* pEvent) override;

private:
    void ChooseDefaultButton();

    bool m_bCreated = false;
};

} // namespace fw
