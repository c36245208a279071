// The program's file dialogs: every request runs in a cIRFileDialog, which opens in the folder the
// request names, else (or where that name is not UTF-8, which the dialog cannot reach) in the folder of
// the last file chosen; the process's current folder is never changed.
#pragma once

#include "platform/framework/FileDialogSink.h"

namespace app {

class IRFileDialogSink : public fw::FileDialogSink {
public:
    std::optional<QString> RunFileDialog(const fw::FileDialogRequest& request) override;

private:
    QString m_strLastFolder;
};

} // namespace app
