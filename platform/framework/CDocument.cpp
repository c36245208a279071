/*
 * Links a document with its views and runs the new, open, save and close steps around the virtual
 * Serialize. Both sides of the link change together: m_Views holds plain pointers that it does not
 * own, and each view points back through m_pDocument. Opening and saving turn an exception from
 * Serialize into a report and a false result, so callers learn of the failure from the return
 * value.
 */
#include "platform/framework/CDocument.h"

#include "platform/framework/CSingleDocTemplate.h"
#include "platform/framework/CView.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/FileAccess.h"
#include "platform/resources/ResourceSource.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <exception>

namespace fw {

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // Views may outlive the document; once cleared, their pointer reads as no document instead of
    // a deleted one.
    for (CView* pView : m_Views)
        pView->m_pDocument = nullptr;
}

void CDocument::AddView(CView* pView)
{
    // A second entry would give the view each update twice.
    if (std::find(m_Views.begin(), m_Views.end(), pView) != m_Views.end())
        return;
    m_Views.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView)
{
    const auto it = std::find(m_Views.begin(), m_Views.end(), pView);
    if (it == m_Views.end())
        return;
    m_Views.erase(it);
    pView->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* pSender, int nHint)
{
    const std::vector<CView*> views = m_Views; // an update may add or remove views
    for (CView* pView : views) {
        if (pView != pSender)
            pView->OnUpdate(pSender, nHint);
        // The sender is included: it skips OnUpdate, but the idle items may still have changed.
        pView->NoteIdleChange(); // the frame's idle update shows the document too
    }
}

bool CDocument::IsModified()
{
    return m_bModified;
}

void CDocument::SetModifiedFlag(bool bModified)
{
    m_bModified = bModified;
}

void CDocument::SetPathName(const QString& strPathName, bool /*bAddToMRU*/)
{
    m_strPathName = strPathName;
    SetTitle(QFileInfo(strPathName).fileName());
}

void CDocument::SetTitle(const QString& strTitle)
{
    m_strTitle = strTitle;
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const QString& strPathName)
{
    // Serialize reads what it needs from the open file; the rest of the file is never read.
    QFile file;
    if (QString strError; !OpenForReading(file, strPathName, &strError)) {
        ReportSaveLoadException(strPathName, strError, false, IDS_FAILED_TO_OPEN_DOC);
        return false;
    }
    // The old content is dropped only now, with the file open; a file that fails to open leaves
    // the document as it was.
    DeleteContents();
    SetModifiedFlag(true);
    if (file.size() > 0) {
        CArchive ar(file, strPathName);
        try {
            Serialize(ar);
        } catch (const std::exception& e) {
            // Drops what was read before the throw. The modified flag set above is not cleared on
            // this path.
            DeleteContents();
            ReportSaveLoadException(strPathName, QString::fromUtf8(e.what()), false, IDS_FAILED_TO_OPEN_DOC);
            return false;
        }
    }
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const QString& strPathName)
{
    // Serialize fills the archive first and the file is written after it, so a throw here leaves
    // the file on disk untouched.
    CArchive ar(CArchive::store, strPathName);
    try {
        Serialize(ar);
    } catch (const std::exception& e) {
        ReportSaveLoadException(strPathName, QString::fromUtf8(e.what()), true, IDS_FAILED_TO_SAVE_DOC);
        return false;
    }
    QString strError;
    if (!WriteFileAtomically(strPathName, ar.Bytes(), &strError)) {
        ReportSaveLoadException(strPathName, strError, true, IDS_FAILED_TO_SAVE_DOC);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

void CDocument::OnCloseDocument()
{
    // The frame goes while the content is still there, so views being destroyed can still read it.
    if (m_pDocTemplate != nullptr)
        m_pDocTemplate->DestroyFrame();
    DeleteContents();
}

void CDocument::Serialize(CArchive&) {}

void CDocument::ReportSaveLoadException(const QString&, const QString&, bool, uint32_t nIDPDefault)
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->AfxMessageBox(LoadResourceString(nIDPDefault), MB_OK | MB_ICONEXCLAMATION);
}

} // namespace fw
