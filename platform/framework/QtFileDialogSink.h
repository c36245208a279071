// The system's file dialog (QFileDialog) behind the file-dialog sink.
#pragma once

#include "platform/framework/FileDialogSink.h"

namespace fw {

class QtFileDialogSink : public FileDialogSink {
public:
    std::optional<QString> RunFileDialog(const FileDialogRequest& request) override;
};

} // namespace fw
