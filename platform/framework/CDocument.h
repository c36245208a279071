// The document base: its views and their updates, the modified flag, the path name, and the
// framework's open, save, close and new steps that a document class overrides.
#pragma once

#include "platform/framework/CArchive.h"
#include "platform/framework/CCmdTarget.h"

#include <QString>
#include <vector>

namespace fw {

class CSingleDocTemplate;
class CView;

class CDocument : public CCmdTarget {
public:
    CDocument();
    ~CDocument() override;

    // Views
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    const std::vector<CView*>& GetViews() const { return m_Views; }
    // Calls OnUpdate of every view but the sender, at once.
    void UpdateAllViews(CView* pSender, int nHint = 0);

    // State
    virtual bool IsModified();
    virtual void SetModifiedFlag(bool bModified = true);
    const QString& GetPathName() const { return m_strPathName; }
    // Keeps the full path and makes the file name the title. There is no recent-file list.
    virtual void SetPathName(const QString& strPathName, bool bAddToMRU = true);
    const QString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const QString& strTitle);
    CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    // The framework's steps
    // Empties the document: DeleteContents, not modified, no path name.
    virtual bool OnNewDocument();
    // Reads the file: DeleteContents, modified, Serialize (unless the file is empty) on an archive
    // that reads only what Serialize asks for, not modified. A file that cannot be opened (or is not a
    // regular file) or a Serialize that throws (a failed read too) is reported through
    // ReportSaveLoadException with the reason and gives false.
    virtual bool OnOpenDocument(const QString& strPathName);
    // Writes the file through Serialize, replacing it only when the whole file was written; then not
    // modified. A failure is reported through ReportSaveLoadException, gives false and leaves the old
    // file.
    virtual bool OnSaveDocument(const QString& strPathName);
    // Destroys the frame and its views, then DeleteContents. The template deletes the document after.
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}
    // True when the document may be closed or replaced. The base asks nothing.
    virtual bool SaveModified() { return true; }
    virtual void Serialize(CArchive& ar);
    // A file could not be read or written; strReason says why, when that is known. The base shows
    // the framework's message nIDPDefault.
    virtual void ReportSaveLoadException(const QString& strPathName, const QString& strReason, bool bSaving,
                                         uint32_t nIDPDefault);

private:
    friend class CSingleDocTemplate;

    std::vector<CView*> m_Views;
    bool m_bModified = false;
    QString m_strPathName;
    QString m_strTitle;
    CSingleDocTemplate* m_pDocTemplate = nullptr;
};

} // namespace fw
