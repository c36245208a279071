// The system's message box (QMessageBox) behind the message sink: every request is shown there.
#pragma once

#include "platform/framework/MessageSink.h"

namespace fw {

class SystemMessageSink : public MessageSink {
public:
    int ShowMessageBox(const MessageBoxRequest& request) override;
};

} // namespace fw
