// The program's messages in its own message box; the framework's and start-up's in the system's.
#pragma once

#include "platform/framework/MessageSink.h"
#include "platform/framework/SystemMessageSink.h"

namespace app {

class MessageBoxSink : public fw::MessageSink {
public:
    int ShowMessageBox(const fw::MessageBoxRequest& request) override;

private:
    fw::SystemMessageSink m_SystemSink;
};

} // namespace app
