// The single-document template: creates the one document, its frame and its view in the
// framework's order, opens files into it, and closes it.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace fw {

class CDocument;
class CFrameWnd;
class CView;

// How the template makes the three objects.
struct DocTemplateClasses {
    std::function<std::unique_ptr<CDocument>()> document;
    std::function<std::unique_ptr<CFrameWnd>()> frame;
    std::function<std::unique_ptr<CView>()> view;
};

template <class TDocument, class TFrame, class TView>
DocTemplateClasses RuntimeClasses()
{
    return {[] { return std::make_unique<TDocument>(); }, [] { return std::make_unique<TFrame>(); },
            [] { return std::make_unique<TView>(); }};
}

class CSingleDocTemplate {
public:
    CSingleDocTemplate(uint32_t nIDResource, DocTemplateClasses classes);
    ~CSingleDocTemplate();
    CSingleDocTemplate(const CSingleDocTemplate&) = delete;
    CSingleDocTemplate& operator=(const CSingleDocTemplate&) = delete;

    // Without a document: makes the document, then the frame (which makes the view), then
    // OnNewDocument (no path) or OnOpenDocument(path); on failure destroys frame, view and document
    // and returns null. Then the frame becomes the main window and the views get their initial update.
    // With the document: SaveModified, then the same new or open step on it; null on failure, the
    // frame kept.
    CDocument* OpenDocumentFile(const QString& strPathName);

    CDocument* GetDocument() const { return m_pDocument.get(); }
    CFrameWnd* GetFrame() const { return m_pFrame.get(); }

    // Closes the document (OnCloseDocument, which destroys the frame and views and empties it),
    // then deletes it.
    void CloseAllDocuments();
    // Destroys the frame and with it the views; called by the document's close.
    void DestroyFrame();

private:
    uint32_t m_nIDResource;
    DocTemplateClasses m_Classes;
    std::unique_ptr<CDocument> m_pDocument;
    std::unique_ptr<CFrameWnd> m_pFrame;
};

} // namespace fw
