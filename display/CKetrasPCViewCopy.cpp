// The view's window copies: Copy to the clipboard and Copy To Bitmap to a file.
#include "display/CKetrasPCView.h"

#include "display/WindowCapture.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/FileDialogSink.h"
#include "platform/framework/FrameworkIds.h"
#include "res/AppServices.h"
#include "res/StringIds.h"

void CKetrasPCView::OnEditCopy()
{
    QWidget* pMainWnd = fw::AfxGetApp()->m_pMainWnd;
    if (pMainWnd == nullptr)
        return;
    // The grab is in device pixels, so its own pixel ratio goes along to scale the margin: at a
    // ratio of 2 the 4 pixels become 8 on every side.
    const QImage window = display::GrabWindow(pMainWnd);
    const QImage copy = display::CopyWithoutMargin(window, window.devicePixelRatio());
    // A window too small to leave anything inside the margin gives a null picture, and the
    // clipboard then keeps what it held.
    if (!copy.isNull())
        fw::AfxGetApp()->GetClipboardSink().SetImage(copy);
}

// Asks for the path first and grabs the window only after the dialog has returned. Without a path
// or a main window nothing is captured or written.
void CKetrasPCView::OnEditCopyToBitmap()
{
    fw::FileDialogRequest request;
    request.bOpen = false;
    request.nViewCommand = fw::VIEW_DETAILS;
    request.nFlags = fw::OFN_HIDEREADONLY | fw::OFN_OVERWRITEPROMPT | fw::OFN_EXPLORER;
    request.title = res::GetAppServices()->LoadResString(res::IDS_COPY_TO_BITMAP_TITLE);
    request.defaultExtension = QStringLiteral("bmp");
    request.filters = {{QStringLiteral("Bitmap file(*.bmp)"), QStringLiteral("*.bmp")}};
    const std::optional<QString> strPath = fw::AfxGetApp()->GetFileDialogSink().RunFileDialog(request);
    QWidget* pMainWnd = fw::AfxGetApp()->m_pMainWnd;
    if (!strPath || pMainWnd == nullptr)
        return;
    // The whole window, written at the full path the dialog gave.
    CaptureWindowToBmp(*strPath, pMainWnd, 0, 0, pMainWnd->width(), pMainWnd->height(), true);
}
