// The modal dialogs that the document's commands open. They live in dialogs/, above the document,
// which implements this; a document made without them has this base, which shows nothing.
#pragma once

class CKetrasPCDoc;

namespace document {

class DocumentDialogs {
public:
    DocumentDialogs() = default;
    virtual ~DocumentDialogs() = default;
    DocumentDialogs(const DocumentDialogs&) = delete;
    DocumentDialogs& operator=(const DocumentDialogs&) = delete;

    // The properties of the document's image (cPropertiesDlg), modally.
    virtual void ShowProperties(CKetrasPCDoc* /*pDoc*/) {}
    // The choice of the user-interface language (cLanguageDlg), modally.
    virtual void ShowLanguage() {}
};

} // namespace document
