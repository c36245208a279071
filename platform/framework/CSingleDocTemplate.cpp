/*
 * Makes one document with its frame on the first open and reuses the pair for later ones. Teardown
 * takes the frame first, so that the views leave a document that still exists; closing passes
 * through the document, whose base close step calls back into DestroyFrame.
 */
#include "platform/framework/CSingleDocTemplate.h"

#include "platform/framework/CDocument.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CView.h"
#include "platform/framework/CWinApp.h"

namespace fw {

CSingleDocTemplate::CSingleDocTemplate(uint32_t nIDResource, DocTemplateClasses classes)
    : m_nIDResource(nIDResource), m_Classes(std::move(classes))
{}

CSingleDocTemplate::~CSingleDocTemplate()
{
    CloseAllDocuments();
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const QString& strPathName)
{
    const bool bCreated = !m_pDocument;
    if (bCreated) {
        std::unique_ptr<CDocument> pDoc = m_Classes.document();
        if (!pDoc)
            return nullptr;
        pDoc->m_pDocTemplate = this;
        std::unique_ptr<CFrameWnd> pFrame = m_Classes.frame();
        if (!pFrame)
            return nullptr;
        // Both objects stay in locals until LoadFrame succeeds, so a failure leaves the template
        // empty.
        CCreateContext context{pDoc.get(), m_Classes.view};
        if (!pFrame->LoadFrame(m_nIDResource, &context))
            return nullptr; // the frame goes first, then the document
        m_pDocument = std::move(pDoc);
        m_pFrame = std::move(pFrame);
    } else if (!m_pDocument->SaveModified()) {
        return nullptr;
    }

    const bool bOk = strPathName.isEmpty() ? m_pDocument->OnNewDocument() : m_pDocument->OnOpenDocument(strPathName);
    if (!bOk) {
        // Only a pair made in this call is undone; an earlier one stays, in whatever state the
        // failed step left it.
        if (bCreated) {
            m_pFrame.reset();
            m_pDocument.reset();
        }
        return nullptr;
    }
    // Set after loading, so during OnOpenDocument GetPathName still gives the earlier path.
    if (!strPathName.isEmpty())
        m_pDocument->SetPathName(strPathName);

    // A main window that is already set is kept.
    if (CWinApp* pApp = AfxGetApp(); pApp != nullptr && pApp->m_pMainWnd == nullptr)
        pApp->m_pMainWnd = m_pFrame.get();
    m_pFrame->InitialUpdateFrame(m_pDocument.get());
    return m_pDocument.get();
}

void CSingleDocTemplate::CloseAllDocuments()
{
    if (!m_pDocument)
        return;
    m_pDocument->OnCloseDocument();
    m_pFrame.reset(); // in case the document's close kept it
    m_pDocument.reset();
}

void CSingleDocTemplate::DestroyFrame()
{
    m_pFrame.reset();
}

} // namespace fw
