// The dialogs of the document's Properties and Language commands, as the document reaches them.
#pragma once

#include "document/DocumentDialogs.h"

namespace dialogs {

class DocumentDialogSet : public document::DocumentDialogs {
public:
    void ShowProperties(CKetrasPCDoc* pDoc) override;
    void ShowLanguage() override;
};

} // namespace dialogs
