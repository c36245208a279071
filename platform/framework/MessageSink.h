// Where message boxes go: the program shows them in its own dialogs, tests record them.
#pragma once

#include <QString>

namespace fw {

struct MessageBoxRequest {
    enum class Kind {
        Program, // the program's own message box
        System   // the system's message box (messages of the framework and of start-up)
    };
    Kind kind = Kind::Program;
    QString text;
    QString caption;
    int nButtons = 0; // MB_OK, MB_OKCANCEL, MB_YESNOCANCEL, MB_YESNO
    int nIcon = 0;    // MB_ICONSTOP, MB_ICONQUESTION, MB_ICONEXCLAMATION, MB_ICONINFORMATION
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Shows the message and returns the id of the button that ended it (IDOK, IDCANCEL, IDYES, IDNO).
    virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;
};

// Shows every request in the system's message box (QMessageBox).
class SystemMessageSink : public MessageSink {
public:
    int ShowMessageBox(const MessageBoxRequest& request) override;
};

} // namespace fw
