// Where message boxes go: the program shows them in its own dialogs, tests record them.
#pragma once

#include "platform/framework/FrameworkIds.h"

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
    MsgButtons nButtons = MsgButtons::Ok;
    MsgIcon nIcon = MsgIcon::None;
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Shows the message and returns the id of the button that ended it (IDOK, IDCANCEL, IDYES, IDNO).
    virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;
};

} // namespace fw
