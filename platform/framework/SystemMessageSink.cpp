/*
 * Translates a request's icon and button styles into a QMessageBox, runs it modally over the
 * active window and translates the pressed button back into a dialog id.
 */
#include "platform/framework/SystemMessageSink.h"

#include "platform/framework/FrameworkIds.h"

#include <QApplication>
#include <QMessageBox>

namespace fw {

int SystemMessageSink::ShowMessageBox(const MessageBoxRequest& request)
{
    // Warning serves MB_ICONEXCLAMATION, and also None and values outside the list.
    QMessageBox::Icon icon = QMessageBox::Warning;
    switch (request.nIcon) {
    case MB_ICONSTOP: icon = QMessageBox::Critical; break;
    case MB_ICONQUESTION: icon = QMessageBox::Question; break;
    case MB_ICONINFORMATION: icon = QMessageBox::Information; break;
    default: break;
    }
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    // The default button has to be among those shown; Ok fits both sets that contain it.
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
    switch (request.nButtons) {
    case MB_OKCANCEL: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
    case MB_YESNOCANCEL:
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        defaultButton = QMessageBox::Yes;
        break;
    case MB_YESNO:
        buttons = QMessageBox::Yes | QMessageBox::No;
        defaultButton = QMessageBox::Yes;
        break;
    default: break;
    }
    QMessageBox box(icon, request.caption, request.text, buttons, QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    switch (box.exec()) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Ok: return IDOK;
    // Every result other than Yes, No and Ok, Cancel among them, counts as IDCANCEL.
    default: return IDCANCEL;
    }
}

} // namespace fw
